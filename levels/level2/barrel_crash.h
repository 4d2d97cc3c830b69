#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/animation_curve.h"
#include "engine/math/vector3.h"

namespace engine {
class Animator;
class Collider;
class GameObject;
class Rigidbody;
class Rigidbody2D;
class Transform;
}  // namespace engine

namespace game {

class Spline;
class TreasureFall;
class VerticalSwipeCam;

// The basement barrel on its rope: every tap knocks it (a squash, a swing, a spin and a
// little more crack); pieces fly off at 0.6 and 0.8 of its progress and after 40 taps
// the bottom falls out with the treasure.
class BarrelCrash : public engine::Component {
 public:
  // A loose piece's resting place under the barrel's root once it is open.
  struct EndPose {
    engine::Ref<engine::Transform> transform;
    engine::Vector3 pos{};
    engine::Vector3 euler{};  // degrees
    engine::Vector3 scale{1, 1, 1};
  };

  engine::Ref<engine::Transform> barrel;      // scaled by the squash
  engine::Ref<engine::Transform> turnBarrel;  // spins about its vertical axis
  engine::AnimationCurve xz;                  // squash of x and z over a hit
  engine::AnimationCurve y;                   // squash of y over a hit
  engine::Ref<engine::Animator> animator;     // "breakanim" (layer 0), "bottomopening" (layer 1)
  engine::Ref<engine::Collider> tapCollider;
  engine::Ref<engine::Transform> ropeEnd;
  engine::Ref<engine::Rigidbody2D> barrelA;
  engine::Ref<engine::Rigidbody2D> barrelB;
  engine::Ref<Spline> spline;
  float time = 0;  // break progress, 0 to 0.9999
  static constexpr float timeStep = 0.025f;
  int hitCount = 0;
  float rot = 0;         // spin, degrees
  float counterRot = 0;  // its damping term
  bool breakSub1 = false;
  bool break0 = false;
  engine::Ref<engine::Rigidbody> piece1;
  bool break1 = false;
  engine::Ref<engine::Rigidbody> piece2;
  bool break2 = false;
  static inline bool OpenBottom = false;  // key "02.Barrel"
  engine::Ref<engine::GameObject> animBottom;
  engine::Ref<engine::GameObject> physicsBottom;
  engine::Ref<engine::Transform> treasure;
  engine::Ref<TreasureFall> treasureFall;
  engine::Ref<engine::GameObject> clock;
  engine::Ref<VerticalSwipeCam> verticalCam;
  std::vector<EndPose> endPoses;

  static constexpr float kMaxTime = 0.9999f;
  static constexpr float kBarrelBHeight = 7.31f;  // the lower link's rest under the rope's top

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  void Tapped();

 private:
  engine::Routine HitAnim(int hit);
  engine::Routine Squash(int hit);
  void BreakPiece(engine::Rigidbody* piece, const engine::Vector3& velocity);
  void OpenIt();
  void ClockComponents(bool on);
  engine::Transform* Root();
};

}  // namespace game
