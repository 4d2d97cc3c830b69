#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "framework/core/warn_once.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace game {

// Refits a camera to the device's screen shape so the scene's horizontal framing stays in view.
class FovAdjust : public engine::Component {
 public:
  static constexpr float kWidestAspect = 1.7777778f;  // 16:9; wider screens keep this framing

  bool orthographic = false;
  float defaultSize = 5;                // orthographic size composed with
  float defaultFov = 60;                // vertical degrees composed with
  float defaultAspect = kWidestAspect;  // width over height composed with
  engine::Ref<engine::Camera> cam;

  engine::Camera* Cam();
  float FOV();   // vertical degrees
  float Size();  // orthographic size

  void OnEnable() override { AdjustCam(false); }

  void SetDefaultValues();
  // allSubCams: every FovAdjust on this object and its children, inactive ones and this one
  // included, so a camera shown later is already fitted.
  void AdjustCam(bool allSubCams);

 private:
  void AdjustOwn();
  WarnOnce saidNoCamera_;
};

// Moves objects near the frame's edges between two placements by how tall the fitted view is.
class FOVClockHandles : public engine::Component {
 public:
  // One object's local positions at 24 and at 32 vertical degrees.
  struct HandlePosition {
    engine::Ref<engine::Transform> transform;
    engine::Vector3 posA{};
    engine::Vector3 posB{};

    void SetLerp(float lerp);
  };

  engine::Ref<FovAdjust> adjust;
  std::vector<HandlePosition> handles;

  void OnEnable() override;
};

}  // namespace game
