#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace game {

class SMTextManager;

// The level-1 steam machine.
class SteamMachine : public engine::Component {
 public:
  static inline bool IsRunning = false;  // key "01.SteamMachine"

  engine::Ref<engine::Transform> spawnPoint;  // where the house text's steam words fly from
  engine::Ref<SMTextManager> textMan;         // may be empty
  std::array<float, 4> puffLerps{};           // each puff's rise, 0..1
};

}  // namespace game
