#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "framework/rooms/room.h"

namespace engine {
class Collider;
}

namespace game {

class ZoomCam;

// The tap on the train at the station: the camera zooms in and the hub is left for the
// room between levels. The train is only shown once its grid is solved, so a tap on it
// is never refused here.
class ExitClockWorld : public engine::Component {
 public:
  Room::Name name = Room::Name::None;  // zoom target of the first camera move
  engine::Ref<engine::Collider> coll;  // the train's
  engine::Ref<Room> myRoom;            // on this object, found when enabled
  // The zoom camera on the main camera's rig (the main camera or a parent of it), found
  // when enabled, or at the tap when the main camera woke later.
  engine::Ref<ZoomCam> zoomCam;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void onTappedCollider(engine::Collider* collider, bool tapstart);
  ZoomCam* FindZoomCam();
};

}  // namespace game
