#pragma once

#include "puzzles/rot.h"

namespace game {

// The second handle of a clock to be set: a Rot in all it does, steps and speed
// included, under its own name for the scenes.
class RotMinute : public Rot {};

}  // namespace game
