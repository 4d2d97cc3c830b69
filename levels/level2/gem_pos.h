#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "levels/level2/gem_stone.h"

namespace game {

// A slot of the gem board: the kind of gem that belongs in it and the slots its grooves
// lead to (a groove that works both ways is listed on both of its slots).
class GemPos : public engine::Component {
 public:
  GemStone gemstoneType = GemStone::None;
  std::vector<engine::Ref<GemPos>> connections;

  engine::Vector3 Pos() const;
};

}  // namespace game
