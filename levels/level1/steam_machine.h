#pragma once

#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/math/plane.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {
class Collider;
class GameObject;
class SphereCollider;
}  // namespace engine

namespace game {

class MachineAnim;
class PistonAnim;
class SMTextManager;
class SteamTrail;

// The level-1 steam machine: its hand wheel is grabbed through the input service and
// turned clockwise by dragging round its centre. Once the smoothed turning speed has been
// above `activationSpeed` for `activationTime` seconds in all, the machine starts for good:
// it saves, counts one find of the house text and fades its steam plume in. Four puffs
// rise on the way, one per quarter of the time.
class SteamMachine : public engine::Component {
 public:
  static inline bool IsRunning = false;  // key "01.SteamMachine"

  static constexpr int kPuffs = 4;
  static constexpr float kTapPixels = 15;    // a release nearer the press than this is a tap
  static constexpr float kFollow = 30;       // per second: how fast the wheel follows the pointer
  static constexpr float kSpeedSmooth = 5;   // per second: smoothing of the measured speed
  static constexpr float kPuffRise = 0.35f;  // per second: a puff's rise, 0..1
  static constexpr float kWiggle = -10;      // degrees of the tap wiggle

  // Scene values.
  engine::Ref<engine::Transform> wheel;  // carries the sphere collider that is grabbed
  bool fingerDistanceBreak = false;      // a drag ends past breakDistance from the centre
  float breakDistance = 1000;            // world units
  float activationSpeed = 0;             // degrees per second
  float activationTime = 0;              // seconds above activationSpeed that start the machine
  float runSpeed = 0;                    // degrees per second, once running
  std::vector<engine::Ref<PistonAnim>> pistons;
  engine::Ref<engine::GameObject> puffPrefab;  // copied four times when created
  engine::Ref<engine::Transform> spawnPoint;   // where the house text's steam words fly from
  engine::Ref<SMTextManager> textMan;          // may be empty
  bool playCrazySound = false;                 // each puff posts "steam_puffing"
  engine::Ref<SteamTrail> steamTrail;
  engine::Ref<MachineAnim> anim;

  // Own state.
  engine::Ref<engine::SphereCollider> coll;  // on wheel, taken when created
  engine::Plane plane;  // through the wheel's centre, normal world forward; made when created
  // The wheel's turn as this machine keeps it; the wheel must stand unrotated in the scene.
  engine::Quaternion rot = engine::Quaternion::identity;
  engine::Quaternion offset = engine::Quaternion::identity;  // grab: pointer direction to wheel up
  bool touching = false;
  engine::Vector3 mouseDownPosition{};  // pixels
  float currentSpeedRead = 0;           // degrees per second, smoothed
  float mapSpeed = 0;                   // "drag_speed": 1 per 1000 degrees per second, unclamped
  float activeTime = 0;                 // seconds above activationSpeed; never reset
  bool running = false;
  bool firstSound = false;  // "steam_machine_run_start" posted by the start
  std::array<engine::Ref<engine::GameObject>, kPuffs> puffs{};
  std::array<float, kPuffs> puffLerps{};  // each puff's rise, 0..1
  int puffCounter = -1;                   // the last puff shown
  float duration = 0.2f;                  // seconds of each half of the tap wiggle

  // The pointer's offset from the wheel's centre in the wheel's plane; (0, 0) when the
  // pointer's ray misses the plane or there is no main camera.
  engine::Vector2 GetTouchDir() const;
  // Ends the machine's and the wheel's sounds (the house calls it when the first sister leaves).
  void Stop();
  // The start: its sound, IsRunning and the save.
  void StartSound();
  engine::Routine PuffAnim(int puffIndex);
  engine::Routine ThereAndBackAgain(float angle);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void TappedCollider(engine::Collider* collider, bool tapStart);
  // The frame's turn in degrees (negative, or 0); false when the drag ended this frame.
  bool Drag(float& turned);
  void Measure(float turned);
  // The start, in the frame the time above the threshold passes activationTime.
  void StartRunning();
  // Grab offset from a pointer direction (unit, in the wheel's plane).
  void Grab(engine::Vector3 up);
  bool grabPending_ = false;  // pressed exactly on the centre: grab once the pointer leaves it
};

}  // namespace game
