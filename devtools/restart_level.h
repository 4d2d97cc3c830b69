#pragma once

#include "engine/core/component.h"

namespace game {

// R resets the save (an empty file) and starts again at the title, at any moment of the
// game. Not while the free camera flies: there R is its key for up.
class RestartLevel : public engine::Component {
 public:
  void Update() override;
};

}  // namespace game
