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

// The wind-up beetle at the foot of the post boxes: a tap winds its key three half-turns,
// then it climbs the boxes on a swaying path in about 5.7 seconds, once per visit. Left
// while busy, it is put where its run would leave it.
class PostOfficeBug : public TapDownCollider {
 public:
  static constexpr float kClimbSpeed = 0.175f;    // of the climb per second
  static constexpr float kLeftNearStart = 0.01f;  // of the climb, when left while winding
  static constexpr float kLeftNearTop = 0.999f;   // when left while climbing

  engine::Ref<engine::Transform> posA;       // world start of the climb
  engine::Ref<engine::Transform> posB;       // world end
  engine::Ref<engine::Transform> bugAngler;  // the body, moved and tilted; the sound emitter
  engine::Ref<engine::Transform> windy;      // the key, turned about its local up axis
  engine::AnimationCurve steerCurve = engine::AnimationCurve::Constant(0, 1, 0);
  float steerAmount = 0;  // world units along x
  engine::AnimationCurve steerRotCurve = engine::AnimationCurve::Constant(0, 1, 0);
  float steerRotAmount = 0;                                  // degrees added to the body's Euler x
  std::vector<engine::Ref<engine::Transform>> legsA, legsB;  // the first three swing
  std::array<engine::Ref<engine::Transform>, 2> wings;
  std::array<engine::Quaternion, 2> wingrots{engine::Quaternion::identity,
                                             engine::Quaternion::identity};
  float windyAngle = 0;     // degrees
  float animTime = 0;       // seconds of leg and wing cycles; runs only while climbing
  engine::Vector3 euler{};  // the body's rest Euler angles
  bool animating = false;   // a wind-up or climb started since the last enable
  bool woundUp = false;     // the climb has begun

  void Awake() override;
  void Update() override;
  void TapReaction() override;
  void OnEnabled() override;
  void OnDisabled() override;

  engine::Routine GoUpBoxes();
  engine::Routine WindUp();

  // The body where the climb puts it at t (0..1).
  void Pose(float t);

 private:
  void Post(const char* event);
};

}  // namespace game
