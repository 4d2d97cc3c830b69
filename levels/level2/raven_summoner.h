#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/animation_curve.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class FlatTreasure;
class LizardAnimFall;
class RavenAnim;
class Raven_Beak;

// The raven that flies into the basement, picks up the lizard fallen from the barrel
// and flies off with it: a fixed 14/3 s sequence driven by curves on its own copy of
// the raven.
class RavenSummoner : public engine::Component {
 public:
  // A sound of the sequence, posted once at its time.
  struct SoundAndTime {
    std::string soundName;
    float time = 0;  // seconds from the start
    bool played = false;
    void PlayIfNotPlayed(float now, engine::GameObject* raven);
  };

  static constexpr float animLength = 4.6666665f;
  static constexpr float kPickTime = 2.6f;

  engine::Ref<engine::GameObject> ravenTemplate;
  engine::Ref<engine::GameObject> raven;  // the copy, made once
  engine::Ref<RavenAnim> anim;
  engine::Ref<Raven_Beak> beak;
  engine::Ref<engine::Transform> anchorSphere;
  engine::Ref<engine::Animator> animator;  // the flight path, posed by hand
  bool isInTheRoom = false;
  bool ravenIsGone = false;
  engine::AnimationCurve flightCurve;
  engine::AnimationCurve landCurve;
  engine::AnimationCurve pickCurve;
  engine::AnimationCurve beakCurve;
  std::vector<SoundAndTime> sounds;
  engine::Ref<engine::Transform> pickPoint;
  engine::Ref<FlatTreasure> treasure;
  engine::Ref<LizardAnimFall> fallAnim;
  bool eatenLizzard = false;

  void ComeInRavenCome(engine::Transform* lizard);
  // The input block of the flight is this summoner's own.
  bool blocking() const { return blocking_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  void MakeRaven();
  void PoseFlight(float u);
  void EndBlock();
  engine::Routine Sequence(engine::Ref<engine::Transform> lizard, int run);

  bool blocking_ = false;
  int run_ = 0;
};

}  // namespace game
