#pragma once

#include <vector>

#include "effects/paths/spline.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "interface/text_anim/i_know_a_text.h"

namespace engine {
class Collider;
class Rigidbody2D;
}  // namespace engine

namespace game {

class SplineText;
class VerticalSwipeCam;

// The basement rope: a path through joints that hang on 2D bodies. A tap lets it fall
// and reveals the text written along it, one of the basement's three found texts.
class HouseRope : public Spline, public IKnowAText {
 public:
  std::vector<engine::Ref<engine::Collider>> clickCollider;
  static inline bool HasFallen = false;  // key "02.Rope"
  bool animating = false;                // for 4 s after the fall
  engine::Ref<SplineText> text;
  std::vector<engine::Ref<engine::Rigidbody2D>> rigidbodys;
  engine::Ref<game::VerticalSwipeCam> verticalCam;

  static constexpr float kFirstJointAngle = 177;  // degrees about z, as the rope lies fallen
  static constexpr float kHoldSeconds = 4;
  static constexpr float kRevealDelay = 0.4f;
  static constexpr float kRevealSpeed = 1.75f;

  void Enable() override;
  void OnDisable() override;

  void onTappedCollider(engine::Collider* collider, bool tapStart);
  void LetFall();

  MeshText* meshText() override;
  void SetBlockedChars(int count) override;

 private:
  engine::Routine TextFade();
  engine::Routine CutSceneHold();
  void SetColliders(bool on);
};

}  // namespace game
