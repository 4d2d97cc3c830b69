#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector3.h"
#include "framework/input/swiping.h"

namespace engine {
class Collider;
}  // namespace engine

namespace game {

// The hinged lid of the intro's and the credits' clock: swung open by horizontal drags
// between two limits, rattled by a tap while closed, swung away or shut by the story.
class RotateLid : public engine::Component, public IForbidSwiping {
 public:
  float duration = 0.2f;  // seconds, half-length of the rattle
  float closedAngle = 0;  // degrees; a tap rattles only below this world y angle
  float minAng = 0;       // degrees, limits of the local y angle
  float maxAng = 0;
  float angleMulti = -150;  // degrees per screen width of horizontal finger travel
  float speed = 0;          // rate at which the angle follows the aim, per second

  float angle = 0;     // degrees, local y shown
  float aimAngle = 0;  // degrees, local y it eases to
  bool isActive = false;
  engine::Vector3 oldFingerPos{};       // pixels, last frame
  engine::Vector3 mouseDownPosition{};  // pixels, at the press
  float closedLid = 0;                  // degrees, world y at start and at each tap
  engine::Ref<engine::Collider> coll;   // on this object, found when enabled
  engine::Vector3 fromAnchor{};         // world Euler at start
  engine::Vector3 toAnchor{};           // fromAnchor with 8 degrees more about y
  bool swipingIsForbidden = false;

  bool SwipingIsForbidden() const override { return swipingIsForbidden; }

  // Swings the lid out of the camera's way unless it is already open that far.
  void OutOfTheWay();
  // Swings the lid shut; control of it ends.
  void CloseMe();

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  void onTappedCollider(engine::Collider* collider, bool tapStart);
  engine::Routine Rattle();
  engine::Routine Swing(float localY);
};

}  // namespace game
