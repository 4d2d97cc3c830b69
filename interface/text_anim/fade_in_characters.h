#pragma once

#include "engine/core/ref.h"
#include "interface/text_anim/typewriter_text.h"

namespace game {

class Room;

// The typewriter text before the intro: a release after typing leaves its room for the
// intro.
class FadeInCharacters : public TypewriterText {
 public:
  engine::Ref<Room> room;  // the room the text stands in

 protected:
  void TappedAfterTyping() override;
};

}  // namespace game
