/*
 * Start launches a routine that waits out kSeconds and then destroys the object.
 */
#include "puzzles/destroy_me.h"

#include "engine/core/game_object.h"

namespace game {

using namespace engine;

void DestroyMe::Start() { StartRoutine(DestroyLater()); }

Routine DestroyMe::DestroyLater() {
  co_await WaitForSeconds(kSeconds);
  Destroy(gameObject());
}

}  // namespace game
