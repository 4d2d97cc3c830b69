#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector3.h"

namespace engine {
class Collider;
class GameObject;
class MeshRenderer;
class Transform;
class Typeset;
}  // namespace engine

namespace game {

class SoundWheel;

// A calendar drum rolled about its local z by vertical drags (150 degrees per screen
// height) that snaps to one of `divider` steps on release; a tap steps it one back. Its
// sensor is held back while it is dragged, so the date triggers read it only at rest.
// Its labels show only while they face the viewer. The press comes from the input
// service (its blocking applies); hold and release are read from the pointer.
class RotateDayWheel : public engine::Component {
 public:
  static constexpr float kDegreesPerScreenHeight = 150;
  static constexpr float kSnapSpeed = 5;        // a snap lasts 0.2 s
  static constexpr float kTapPixels = 15;       // a shorter move is a tap
  static constexpr float kSensorHoldBack = -2;  // world z while dragged

  // Scene values.
  engine::Ref<engine::GameObject> trigger;  // the drum's sensor
  int divider = 12;                         // steps per turn; at least 1
  float solvedAngle = 0;                    // degrees, local z of a solved calendar
  engine::Ref<engine::Transform> doorForward;
  float visThreshold = 60;   // degrees a label may turn from the viewer before it hides
  float angleMulti = 0;      // kept for the scenes; unread
  bool clickedOnce = false;  // kept for the scenes; unread

  // The nearest multiple of 360 / divider, an exact half to the even one.
  static float SnapAngle(float angle, int divider);

  float Angle() const { return angle; }
  bool IsActive() const { return isActive; }

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void OnTapped(engine::Collider* collider, bool tapStart);
  void Pose();
  void PlaceSensor(bool heldBack);
  void HideTurnedLabels();
  engine::Routine Snap(float extraTurn);

  engine::Ref<engine::Collider> col;
  engine::Ref<SoundWheel> soundWheel;
  bool isActive = false;
  engine::Vector3 mouseDownPosition{};  // pixels
  engine::Vector3 oldFingerPos{};       // pixels
  engine::Vector3 triggerPos{};         // the sensor's rest, world
  float angle = 0;                      // degrees turned by the player
  float offset = 0;                     // degrees, local z before the first frame
  bool tick = true;
  std::vector<engine::Ref<engine::Typeset>> tmps;
  std::vector<engine::Ref<engine::MeshRenderer>> tmpRs;
};

}  // namespace game
