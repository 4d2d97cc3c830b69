/*
 * Maps a switch's state to one of two image colours, so callers pass the state after the switch.
 */
#include "devtools/toggle_look.h"

#include "engine/math/color.h"
#include "engine/ui/image.h"

namespace game {

void ShowToggleLook(engine::Image* image, bool on) {
  if (image) image->SetColor(on ? engine::Color::white : engine::Color::gray);
}

}  // namespace game
