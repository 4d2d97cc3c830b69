#include "framework/story/to_end_everything.h"

#include "engine/core/game_object.h"
#include "framework/sound/audio_manager.h"
#include "framework/story/tower_test.h"

namespace game {

using namespace engine;

void ToEndEverything::Tapped() {
  if (TowerTest* segments = toW.get()) segments->DestroyExtends();
  AudioManager::Instance()->TriggerEvent("world_zoom_movement", gameObject());
  if (GameObject* shown = end.get()) shown->SetActive(true);
  // Often this text's own ancestor: hidden last, after everything else is done.
  if (GameObject* hidden = tower.get()) hidden->SetActive(false);
}

}  // namespace game
