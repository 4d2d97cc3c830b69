#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "levels/level1/moth_state.h"

namespace engine {
class Transform;
}

namespace game {

class BulbCollider;
class SMTextManager;
class Spline;

// The moth that the lit lamp draws in: it flies along its path to the bulb (blocking all
// input meanwhile), lands, and then hops restlessly about the bulb, resting now and then.
// Its progress along the path is what the house text's moth words follow.
class Moth : public engine::Component {
 public:
  // From the lamp's switching on until the moth reaches the end of its path. Read by the
  // input service, the UI tap check and the back button; cleared when the moth is disabled
  // mid-flight, so leaving the room never leaves the game without input.
  static inline bool NoTapWhileFlying = false;

  MothState state = MothState::None;
  engine::Ref<engine::Transform> f1, f2;  // front wings
  engine::Ref<engine::Transform> b1, b2;  // back wings
  float flight = 0;                       // wing amplitude factor: 1 flying, 0 resting
  float flapRange = 60;                   // degrees
  float flapSpeed = 30;                   // radians of the wing clock per second
  float flapOffset = 0.5f;                // radians the back wings run behind the front ones
  float exitement = 1;                    // wing speed factor, raised for a moment at each hop
  float wingTime = 0;
  std::uint32_t exiteCall = 0;   // a newer excitement makes an older one end unwritten
  std::uint32_t flightCall = 0;  // likewise for the amplitude

  engine::Ref<engine::Transform> bulb;
  engine::Ref<BulbCollider> bulbCollider;
  float bulbRadius = 0.2f;  // world units: the disc on the bulb where the moth may sit
  // The moth's spot relative to the bulb, in the bulb's rotation frame (z 0), and its tilt
  // there relative to the bulb's rotation.
  engine::Vector3 bulbPoint{};
  engine::Quaternion bulbAngle = engine::Quaternion::identity;
  bool chill = false;   // rests between hops
  float chillTime = 0;  // real time the rest began, seconds

  engine::Ref<Spline> mothPath;
  float flightSpeed = 0.25f;  // path fraction per second
  float flightLerp = 0;       // progress along the path, 0 at its start, 1 on the bulb
  engine::Ref<SMTextManager> textMan;
  engine::Vector3 startFlightPos{};
  engine::Quaternion startFlightRot = engine::Quaternion::identity;
  engine::Vector3 flightPos{};  // the smoothed follower of the path
  engine::Quaternion flightRot = engine::Quaternion::identity;

  // The lamp was switched on: fly in.
  void ComeIn();
  // bulbAngle from bulbPoint: the farther out and the higher or lower the spot, the more
  // the moth leans, toward the bulb's middle.
  void CalcuateBulbAngle();

  engine::Routine PointFlight();
  engine::Routine SetFlight(float goal);
  engine::Routine Exitement();

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  void NewSpot();
  engine::Vector3 SpotPosition() const;
  engine::Quaternion SpotRotation() const;
  void SetOntoSpot();
  void FlightStep();
  void OnBulbStep();
};

}  // namespace game
