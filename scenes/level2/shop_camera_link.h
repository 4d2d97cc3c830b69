#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace game {

class ZoomInRoom;

// Lends a room the level's main camera for its zoom: the camera's ZoomInRoom runs only
// while the room is shown, and the camera is back at its rest in the rig when the room
// goes, so the hub's zooms find it where they left it.
class ShopCameraLink : public engine::Component {
 public:
  engine::Ref<ZoomInRoom> zoom;  // on the main camera, switched off in the scene

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Vector3 rest_{};
};

}  // namespace game
