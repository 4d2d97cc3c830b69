#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "framework/rooms/room.h"

namespace engine {
class Collider;
}

namespace game {

class ZoomCam;

// Turns a tap on a door or a building into a change of room, with the camera zooming
// toward the destination while the screen fades out.
class RoomChangeTrigger : public engine::Component {
 public:
  struct ColliderRoom {
    engine::Ref<engine::Collider> collider;
    Room::Name toRoom = Room::Name::None;
  };

  engine::Ref<Room> myRoom;
  engine::Ref<ZoomCam> zoomCam;
  // The first entry holding the tapped collider decides the destination.
  std::vector<ColliderRoom> colliders;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnTap(engine::Collider* collider, bool tapStart);
};

}  // namespace game
