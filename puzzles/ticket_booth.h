#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "framework/rooms/room.h"

namespace engine {
class Collider;
}

namespace game {

class ZoomCam;

// The ticket booth at the station: a tap released on it zooms the hub camera in to the
// booth's close-up, where the train grid's buttons act; the back button zooms out.
class TicketBooth : public engine::Component {
 public:
  // The booth is opened in close-up; the hub does not turn meanwhile. Cleared by Exit,
  // by every load, and when the booth that set it is switched off or destroyed (a level
  // left from the close-up).
  static inline bool ZoomedIn = false;

  Room::Name name = Room::Name::None;  // the zoom table's entry of the close-up
  engine::Ref<engine::Collider> collider;
  engine::Ref<ZoomCam> zoomCam;

  void Enter();
  void Exit();

  void OnEnable() override;
  void OnDisable() override;

 private:
  void onTappedCollider(engine::Collider* collider, bool tapStart);

  bool zoomedHere_ = false;  // this booth set ZoomedIn
};

}  // namespace game
