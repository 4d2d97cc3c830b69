#pragma once

#include "engine/core/ref.h"
#include "framework/rooms/room.h"

namespace game {

class ZoomCam;

// Base of the three level hubs: the outdoor room that every other room of a level is
// entered from and returns to.
class Hub : public Room {
 public:
  engine::Ref<ZoomCam> zoom;
  Name exitTo = Name::None;  // the room the hub was last left for

  virtual void SetFacingDir(int /*dir*/) {}
  virtual int GetFacingDir() { return 0; }

 protected:
  // The steps every hub takes on entry: light angle, black multiplied effects, and the
  // zoom back out of the building just left.
  void EnterOutside();
  // Remembers the destination for the zoom back and changes room.
  void LeaveFor(Name toRoom);
};

}  // namespace game
