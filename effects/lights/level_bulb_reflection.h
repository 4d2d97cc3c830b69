#pragma once

#include "engine/core/component.h"

namespace game {

// A bulb's reflection that stays upright whatever its parent does.
class LevelBulbReflection : public engine::Component {
 public:
  void LateUpdate() override;
};

}  // namespace game
