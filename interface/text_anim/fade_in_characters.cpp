/*
 * On a release after typing, asks the room for its Intro exit, or just logs a warning when no room
 * is set.
 */
#include "interface/text_anim/fade_in_characters.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "framework/rooms/room.h"

namespace game {

void FadeInCharacters::TappedAfterTyping() {
  if (Room* r = room.get()) {
    r->Exit(Room::Name::Intro);
  } else {
    engine::Debug::LogWarning("FadeInCharacters on '{0}': no room to leave", gameObject()->name());
  }
}

}  // namespace game
