#pragma once

#include "engine/core/component.h"

namespace engine {

// The 2D skeletal puppet's global control on a character's root. Its flip flag mirrors
// the whole character for the renderer; headless it is stored for the game and tests to
// read, and the transforms are left alone (the animator and the game own them).
class PuppetGlobalControl final : public Component {
 public:
  bool flip = false;
};

}  // namespace engine
