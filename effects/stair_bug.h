#pragma once

#include <array>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/animation_curve.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "framework/input/tap_colliders.h"

namespace engine {
class Transform;
}

namespace game {

// The clock shop's wind-up stair bug: called down the 17 steps by the radio, wound up
// by three key turns with a tap at the bottom, then it turns round and climbs back. While
// it winds or walks, NoTapWhileClimbing keeps the back button hidden.
class StairBug : public TapDownCollider {
 public:
  // One tread or riser of the path, in world space.
  class Step {
   public:
    Step(const engine::Vector3& pointA, const engine::Vector3& pointB, float startLength,
         engine::Transform* stairs, engine::Transform* bug, engine::Transform* angler,
         engine::Transform* elevator, bool flat, engine::AnimationCurve stepCurve,
         engine::AnimationCurve angleCurve);

    engine::Vector3 pointA, pointB;
    float startLength = 0;  // path length before this step
    float length = 0;
    engine::Ref<engine::Transform> stairs, bug, angler, elevator;
    bool flat = true;                      // a tread; false for a riser
    engine::AnimationCurve stepCurve;      // shapes the pitch within the step
    engine::AnimationCurve angleCurve;     // handed over; not used
    static const engine::Quaternion rotA;  // upright against a riser
    static const engine::Quaternion rotB;  // at a stair's edge

    // Places the bug when dist lies on this step.
    bool LerpStep(float dist, const engine::Vector3& steer, const engine::Quaternion& steerRot,
                  const engine::Quaternion& turnRot) const;
  };

  static constexpr int stepCount = 17;
  static inline bool NoTapWhileClimbing = false;  // winding up or walking
  static inline engine::Vector3 bugOffset;        // added to every path point

  engine::Ref<engine::Transform> stairs;       // the bug's parent; it is placed in its space
  engine::Ref<engine::Transform> stairScaler;  // maps the unit staircase onto the stairs
  engine::Ref<engine::Transform> bugAngler;    // pitches and turns the body; the sound emitter
  engine::Ref<engine::Transform> bugEleavator;
  engine::Ref<engine::Transform> windy;  // the key, turned about its up axis
  engine::AnimationCurve steerCurve = engine::AnimationCurve::Constant(0, 1, 1);
  float steerAmount = 0;  // units sideways
  engine::AnimationCurve steerRotCurve = engine::AnimationCurve::Constant(0, 1, 1);
  float steerRotAmount = 0;  // degrees of yaw
  engine::AnimationCurve stepCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  engine::AnimationCurve stepElevateCurve;
  engine::AnimationCurve windCurve = engine::AnimationCurve::Constant(0, 1, 1);
  std::vector<engine::Ref<engine::Transform>> legsA, legsB;  // the first three swing
  std::array<engine::Ref<engine::Transform>, 2> wings;
  std::array<engine::Quaternion, 2> wingrots{engine::Quaternion::identity,
                                             engine::Quaternion::identity};
  float totalLength = 0;
  int currentStep = 0;
  float turnAngle = 0;  // degrees: 0 going down, 180 after the turn-round
  float windyAngle = 0;
  float animTime = 0;  // runs only while the bug walks or turns
  bool animating = false;
  bool onTop = true;
  std::vector<Step> steps;

  // Walks the bug down; the radio calls it once per run while the bug rests on top.
  void ComeDown();
  // Places the bug at a fraction of the path; one impact sound per stair entered.
  void SetLerp(float lerp, bool up);

  void TapReaction() override;
  void OnEnabled() override;
  void Awake() override;
  void Update() override;

 private:
  engine::Routine LerpLerp(bool up);
  engine::Routine WindUp();
  engine::Routine TurnAround();
  void Post(const char* event);
};

}  // namespace game
