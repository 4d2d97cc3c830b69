#include "levels/level1/sm_text_manager.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "interface/text_anim/animate_title_text.h"

namespace game {

using namespace engine;

void SMTextManager::AddInt() {
  ++allText;
  StartWait();
}

// The wait only runs while the object is active; leaving the room ends it, and the
// next entry starts it over.
void SMTextManager::OnEnable() { StartWait(); }

void SMTextManager::StartWait() {
  if (allText < kFinds || shown_ || wait_.IsRunning()) return;
  if (!gameObject()->activeInHierarchy()) return;
  wait_ = StartRoutine(ShowFoundText());
}

Routine SMTextManager::ShowFoundText() {
  co_await WaitForSeconds(kDelay);
  shown_ = true;
  AnimateTitleText* title = nullptr;
  if (GameObject* text = fText.get()) title = text->GetComponent<AnimateTitleText>();
  if (!title) {
    Debug::LogWarning("SMTextManager on {0}: no found text with a title animation",
                      gameObject()->name());
    co_return;
  }
  title->SetEnabled(true);
}

}  // namespace game
