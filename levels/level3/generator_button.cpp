/*
 * Passes each press and release, with the button it belongs to, to the generator.
 */
#include "levels/level3/generator_button.h"

namespace game {

void GeneratorButton::TapReaction(bool up) {
  if (Generator* g = game.get()) g->ButtonPress(button, up);
}

}  // namespace game
