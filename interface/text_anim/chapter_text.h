#pragma once

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "interface/text_anim/typewriter_text.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

// A typewriter text in a scene that, on a release after typing, fades out over a second
// and then shows a further object (the year).
class ChapterText : public TypewriterText {
 public:
  engine::Ref<engine::GameObject> year;  // activated once the text has faded

  engine::Routine Fade();

 protected:
  void TappedAfterTyping() override;
};

}  // namespace game
