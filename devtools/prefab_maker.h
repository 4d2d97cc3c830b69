#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
}

namespace game {

// Holds the template an editor tool overwrites; does nothing in the game.
class PrefabMaker : public engine::Component {
 public:
  engine::Ref<engine::GameObject> overridePrefab;
};

}  // namespace game
