#pragma once

#include "engine/core/component.h"

namespace game {

// The second arrangement of the house puzzle: the wheel's turns and the tapped moth.
class SteamMothManager : public engine::Component {
 public:
  bool flew = false;
  void MothDone() { flew = true; }
};

}  // namespace game
