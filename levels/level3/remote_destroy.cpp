/*
 * Finds the objects carrying the number tag and passes each to the engine's Destroy.
 */
#include "levels/level3/remote_destroy.h"

#include "engine/core/game_object.h"

namespace game {

void RemoteDestroy::Destroy() {
  for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag(kNumberTag)) {
    engine::Destroy(go);
  }
}

}  // namespace game
