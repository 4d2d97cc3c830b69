#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/animation_curve.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

// The lizard sprite that falls out of the barrel and that the raven carries off: its
// frame follows animLerp smoothly; each sequence drives animLerp by a curve and ends as
// soon as a newer one starts.
class LizardAnimFall : public engine::Component {
 public:
  std::vector<std::shared_ptr<engine::Sprite>> sprites;  // from hanging to falling
  engine::Ref<engine::SpriteRenderer> sR;                // its own, taken when enabled
  float lerp = 0;                                        // shown place in the frames, 0..1
  float animLerp = 0;                                    // where lerp is heading
  engine::AnimationCurve fallingLerp;
  engine::AnimationCurve hangLerp;
  int currentSprite = -1;
  int call = 0;                   // sequences started; the running one ends when it changes
  engine::AnimationCurve Squish;  // horizontal scale on landing
  engine::AnimationCurve Squash;  // vertical scale on landing

  void FallOne();
  void FallTwo();
  void RavenPick();

  void OnEnable() override;
  void LateUpdate() override;

 private:
  engine::Routine FirstFall(int run);
  engine::Routine SecondFall(int run);
  engine::Routine Hanging(int run);
  engine::Routine SquashAnim();
};

}  // namespace game
