/*
 * Compares the count in each frame and starts the closing routine once; finishing_ is never
 * cleared, since that routine ends by destroying the object.
 */
#include "puzzles/text_manager.h"

#include "engine/core/game_object.h"

namespace game {

using namespace engine;

void TextManager::Start() { textFound = 0; }

void TextManager::Update() {
  if (finishing_ || textFound != kTexts) return;
  finishing_ = true;
  StartRoutine(Finish());
}

Routine TextManager::Finish() {
  if (GameObject* s = sound.get()) s->SetActive(true);
  co_await WaitForSeconds(time);
  if (GameObject* s = sound.get()) Destroy(s);
  Destroy(gameObject());
}

}  // namespace game
