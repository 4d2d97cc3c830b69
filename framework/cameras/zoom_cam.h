#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/math/vector3.h"
#include "framework/rooms/room.h"

namespace game {

// Flies a hub's camera rig (its local pose) between the outside view and the close-ups
// of the buildings while the screen fades.
class ZoomCam : public engine::Component {
 public:
  enum class ZoomType : std::int32_t {
    ToHouse = 0,  // accelerating in, decelerating out
    Smooth = 1,   // eased at both ends
  };

  // One destination's pose of the rig.
  struct RoomZoom {
    Room::Name room = Room::Name::None;
    engine::Vector3 camPos{};    // local position
    engine::Vector3 camEuler{};  // local rotation, Euler degrees
  };

  float speed = 1;  // progress per second: a zoom lasts 1 / speed seconds
  // Entry 0 is the outside view; the others are close-ups.
  std::vector<RoomZoom> zooms;
  bool zoomedIn = false;  // direction of the zoom started last

  static inline bool Zooming = false;  // a room zoom runs; blocks input

  // Zooms toward GetZoom(room), or back to entry 0 when zoomIn is false.
  void Zoom(Room::Name room, bool zoomIn, ZoomType zoomType);
  // The ticket booth eases at both ends; every other destination is a house zoom.
  void CamZoom(Room::Name name);
  // The first entry for room; entry 0 when none has it.
  RoomZoom GetZoom(Room::Name room) const;

  static float SineIn(float lerp) { return lerp * lerp; }
  static float SineOut(float lerp) { return 1.0f - (1.0f - lerp) * (1.0f - lerp); }

  void OnDisable() override { Zooming = false; }

 private:
  engine::Routine ZoomRoutine(RoomZoom target, bool zoomIn, ZoomType zoomType);
};

}  // namespace game
