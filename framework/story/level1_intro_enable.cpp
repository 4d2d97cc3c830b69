/*
 * Chooses between two room objects at start by whether a save game is found, and does nothing
 * unless the menu's load flag is set.
 */
#include "framework/story/level1_intro_enable.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "framework/save/save_system.h"
#include "framework/sound/play_forest_ambience.h"
#include "interface/main_menu.h"

namespace game {

void Level1IntroEnable::Start() {
  if (!MainMenu::Load) return;
  const bool saved = SaveSystem::FoundSaveGame();
  engine::GameObject* first = intro.get();
  engine::GameObject* outside = hub.get();
  // Both are checked before either is touched, so a missing one can't leave the switch half done.
  if (!first || !outside) {
    engine::Debug::LogWarning("Level1IntroEnable on '{0}': {1} missing; the rooms stay as they are",
                              gameObject()->name(), !first ? "the intro" : "the hub");
    return;
  }
  // The room left goes first, so the manager's active room ends as the one shown.
  (saved ? first : outside)->SetActive(false);
  (saved ? outside : first)->SetActive(true);
  // Only the hub needs its ambience started here; a new game skips this.
  if (saved) {
    if (PlayForestAmbience* amb = forAmb.get()) {
      amb->ForestAmb();
    } else {
      engine::Debug::LogWarning("Level1IntroEnable on '{0}': no forest ambience set",
                                gameObject()->name());
    }
  }
}

}  // namespace game
