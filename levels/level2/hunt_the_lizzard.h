#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "interface/text_anim/i_know_a_text.h"

namespace engine {
class Animator;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

class AnimateFootSteps;
class LizardAnim;
class Spline;
class VerticalSwipeCam;

// The lizard hunt: moved off, the first vase lets the lizard dart under the second; moved
// off that one, it runs out along its footprints, whose text shows behind it, into the cage.
class HuntTheLizzard : public engine::Component, public IKnowAText {
 public:
  enum class LizzardState : int { Hidden = 0, HiddenAgain = 1, Trapped = 2 };

  LizzardState state = LizzardState::Hidden;
  engine::Ref<engine::Transform> lizzard;
  engine::Ref<engine::SpriteRenderer> lizzardRenderer;
  engine::Ref<engine::Animator> cageAnimator;  // "cagelockanim": 0 open, 1 shut
  engine::Ref<Spline> hideSpline;
  engine::Ref<Spline> textSpline;
  engine::Ref<AnimateFootSteps> footSteps;
  engine::Ref<engine::Transform> vaseA;
  engine::Ref<engine::Transform> vaseB;
  engine::Ref<engine::Transform> cageEntry;
  engine::Ref<engine::Transform> cage;
  bool running = false;
  engine::Vector3 pos{};
  engine::Quaternion rot{};
  engine::Quaternion startRot;
  engine::Quaternion ninety;
  engine::Quaternion intoCage;
  engine::Quaternion inCage;
  static constexpr float adjustSpeed = 16;
  engine::Vector3 vasePos{};
  static inline bool Trapped = false;  // key "02.Lizzard"
  bool animating = false;              // the second run
  engine::Ref<VerticalSwipeCam> swipeCam;
  engine::Ref<LizardAnim> anim;
  static constexpr float lizzardSpeed = 28;
  static constexpr float kVaseMoved = 0.2f;

  HuntTheLizzard();

  MeshText* meshText() override;
  void SetBlockedChars(int count) override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  engine::Routine RunA();
  engine::Routine RunB();
  engine::Routine ShowText(float speed);
  void SetSorting(int order);
  void CageAt(float normalizedTime);
};

}  // namespace game
