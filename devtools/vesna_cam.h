#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class Transform;
}

namespace game {

// A follow camera for a test character: trails its target, turns to look along the
// target's forward (or an aim of its own turned with Y and X), zooms in and out with Z.
class VesnaCam : public engine::Component {
 public:
  engine::Ref<engine::Transform> target;
  engine::Ref<engine::Transform> focus;  // never read
  engine::Ref<engine::Transform> cam;    // the camera, a child that zooms along its z
  float followSpeed = 2;
  float turnSpeed = 90;  // degrees, and the rate of the turn's easing
  float aimSpeed = 45;   // degrees per second
  engine::Vector3 targetForward{0, 0, 1};
  bool ownAim = false;
  float currentZoom = 0;
  bool zoomed = false;

  static constexpr float kZoomedIn = -6, kZoomedOut = -17.76f;

  void Start() override;
  void LateUpdate() override;
};

}  // namespace game
