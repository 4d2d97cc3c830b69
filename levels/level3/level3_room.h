#pragma once

#include <functional>
#include <string_view>

#include "engine/core/ref.h"
#include "framework/rooms/room.h"

namespace game {

class PlayForestAmbience;
class VerticalSwipeCam;

// What the four close-up rooms of level 3 share: the room's swipe camera (which also
// says when the back button may show), the forest ambience restored on leaving, and the
// back button that leads to the hub. The camera rides on the level's main camera, so it
// moves only while its room is shown.
class Level3Room : public Room {
 public:
  engine::Ref<game::VerticalSwipeCam> VerticalSwipeCam;
  engine::Ref<PlayForestAmbience> forAmb;

  void FadedOut() override;

 protected:
  // The door sound on the room, the ambience on the camera (or on the room when
  // ambienceOnRoom), "percentage" on the camera when percentage is 0 or more, the tap
  // ripples' light angle, the indoor swipe threshold when inside, and the back button.
  void EnterWith(std::string_view door, std::string_view ambience, bool ambienceOnRoom,
                 float percentage, float lightAngle, bool inside);
  // The leaving sound on the room, then afterSound, the forest back, the hub's swipe
  // threshold when the room changed it, and the change of room.
  void LeaveWith(std::string_view sound, bool outside, Name toRoom,
                 const std::function<void()>& afterSound = {});
  // "door_wood_enter_bre" or "_iso" by the played sister.
  static std::string_view BySister(std::string_view brenna, std::string_view isolde);
};

}  // namespace game
