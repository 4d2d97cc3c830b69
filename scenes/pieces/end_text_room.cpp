#include "scenes/pieces/end_text_room.h"

#include "engine/core/debug.h"
#include "framework/story/end_text.h"

namespace game {

using namespace engine;

Room* BuildEndTextRoom(SceneBuilder& b, RoomShell& rooms, int level) {
  using Level = EndText::FuckingLevelIdentifier;
  EndText* room = rooms.AddRoom<EndText>(b, "EndText", false);
  if (level < 0 || level > 2) {
    // After an unknown level the train goes nowhere rather than to a wrong year.
    Debug::LogError("EndText in '{0}': no level {1}; nothing follows the train", b.sceneName(),
                    level);
    room->level = Level::Three;
  } else {
    room->level = static_cast<Level>(level);
  }
  return room;
}

}  // namespace game
