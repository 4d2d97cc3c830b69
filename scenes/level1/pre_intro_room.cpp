#include "scenes/level1/pre_intro_room.h"

#include "framework/story/pre_intro.h"

namespace game {

PreIntro* BuildPreIntroRoom(SceneBuilder& b, RoomShell& rooms) {
  // Nothing to show but the chapter text: the room is its black screen.
  return rooms.AddRoom<PreIntro>(b, "PreIntro", false);
}

}  // namespace game
