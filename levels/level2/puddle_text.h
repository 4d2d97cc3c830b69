#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/animation_curve.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "interface/text_anim/i_know_a_text.h"
#include "interface/text_anim/mesh_text.h"

namespace engine {
class Animation;
class Collider;
class Material;
class MeshRenderer;
class Transform;
class Typeset;
}  // namespace engine

namespace game {

class VerticalSwipeCam;

// The wine barrel's cork: pulled, the wine pours and the letters of a hidden text flow
// out with it, spread over the puddle and float there. One of the basement's found texts.
class PuddleText : public engine::Component, public IKnowAText {
 public:
  engine::Ref<engine::Typeset> richText;
  engine::Ref<engine::Transform> pourPoint;   // the barrel's tap
  engine::Ref<engine::Transform> spillPoint;  // where the stream meets the floor
  float spillLerp = 0;
  engine::AnimationCurve spillBounce;
  engine::AnimationCurve puddleGrowth;
  static inline bool Spilled = false;  // key "02.Wine"
  float rippleAmplitude = 0;
  float rippleSize = 0;
  float rippleSpeed = 0;
  float size = 1;
  engine::Ref<engine::Transform> puddle;
  engine::Ref<engine::Collider> clickCollider;  // the cork
  engine::Ref<engine::MeshRenderer> stream;
  std::shared_ptr<engine::Material> streamMat;
  engine::Ref<engine::Animation> plug;  // plays "UnPlug"
  engine::Ref<game::VerticalSwipeCam> verticalCam;
  float rippleTime = 0;
  MeshText meshText_;
  std::vector<float> spillDist;
  std::vector<engine::Quaternion> rots;
  engine::Vector3 localPour{};
  engine::Vector3 startSpill{};
  bool animating = false;
  float visibility = 1;
  int blockedChars = 0;
  int call = 0;

  static constexpr float amplitudeGoal = 15;
  static constexpr float sizeGoal = 0.06f;
  static constexpr float speedGoal = 2.25f;
  static constexpr float pourFraction = 0.1f;
  static constexpr float spillRange = 0.4f;
  static constexpr float spillDuration = 8;
  static constexpr float rippleDuration = 18;
  static constexpr float streamDuration = 5.25f;
  // Where the spread starts; one ninth, not the pour's end.
  static constexpr float kSpreadStart = 0.11111112f;

  PuddleText();

  // A character's progress through pour and spread at the current spillLerp, 0 to 1.
  float GetCharLerp(int c) const;
  // The alpha byte of a character at progress t.
  static int AlphaOf(float t, float visibility);

  void onTappedCollider(engine::Collider* collider, bool tapStart);

  MeshText* meshText() override { return &meshText_; }
  void SetBlockedChars(int count) override { blockedChars = count; }

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  void ColorIt();
  void GeoUpdate();
  engine::Routine Spill();
  engine::Routine RippleAnim(int myCall);
  engine::Routine StreamAnim(int myCall);
  bool streaming_ = false;  // the stream's sequence runs and owes its stop event
};

}  // namespace game
