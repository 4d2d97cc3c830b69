#pragma once

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/ref.h"

namespace engine {

class Animation;
class Animator;

// Advances the enabled animators and legacy clip players of an engine: normal and
// unscaled-time animators in Engine::Phase::Animators (after routines, before
// LateUpdate), physics-mode animators in Engine::Phase::PhysicsAnimators (each fixed
// step), legacy players after the animators of the frame. Order within a phase is the
// order in which they were enabled.
class AnimationSystem final : public EngineService {
 public:
  AnimationSystem();
  ~AnimationSystem() override;
  static AnimationSystem& Get();

  void Add(Animator* animator);
  void Remove(Animator* animator);
  void Add(Animation* player);
  void Remove(Animation* player);

 private:
  void RunFrame();
  void RunFixedStep();
  void Compact();

  std::vector<Ref<Animator>> animators_;
  std::vector<Ref<Animation>> players_;
  int running_ = 0;  // removals while walking only clear the handle
  int frameHook_ = 0;
  int fixedHook_ = 0;
};

}  // namespace engine
