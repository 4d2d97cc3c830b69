#include "interface/main_menu.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "framework/core/sister_set.h"
#include "framework/save/save_system.h"
#include "framework/scenes/scene_loading.h"
#include "interface/back_button.h"
#include "interface/menu_fade.h"

namespace game {

using namespace engine;

namespace {
void Show(const Ref<GameObject>& object, bool show) {
  if (GameObject* go = object.get()) go->SetActive(show);
}

// Ends the menu's loading state however the load routine ends: a routine cut off with the
// menu's object would otherwise leave every later LoadGame refused.
class LoadingState {
 public:
  explicit LoadingState(MainMenu* menu) : menu_(menu) {}
  ~LoadingState() {
    if (MainMenu* m = menu_.get()) m->loading = false;
  }
  LoadingState(const LoadingState&) = delete;
  LoadingState& operator=(const LoadingState&) = delete;

 private:
  Ref<MainMenu> menu_;
};
}  // namespace

void MainMenu::Start() {
  BackButton::DontShowButton = false;
  LevelToLoad = levelToLoad - 1;
  // The one read of the save file per title start; a demo build resets it here.
  SaveSystem::Load(SaveSystem::DemoMode);
  SetActive(true);
}

void MainMenu::SetActive(bool active) {
  const bool found = SaveSystem::FoundSaveGame();
  Show(startGame, active && !found);
  Show(resume, active && found);
  Show(newGame, active && found);
}

void MainMenu::LoadGame(bool newGame) {
  MainMenu* menu = Inst();
  if (!menu) {
    Debug::LogError("MainMenu::LoadGame: no title menu in the scene; the game is not started");
    return;
  }
  // A second button tapped during the fade would reset or resume the game again and
  // load twice.
  if (menu->loading) {
    Debug::LogWarning("{0}: a game is already being loaded; LoadGame({1}) ignored",
                      menu->gameObject()->name(), newGame);
    return;
  }
  Load = true;
  int level = 0;
  if (newGame) {
    SaveSystem::Load(true);
    level = LevelToLoad;
  } else {
    SisterSet::SetSister(SaveSystem::IsBrenna);
    level = SaveSystem::CurrentLevel;
  }
  menu->loading = true;
  menu->StartRoutine(menu->LoadLevel(level));
}

Routine MainMenu::LoadLevel(int level) {
  const LoadingState state(this);
  if (MenuFade* fade = MenuFade::Inst()) {
    // A fade whose object goes away counts as ended: the level still loads.
    RoutineHandle fading = fade->StartRoutine(fade->FadeOutAnim());
    co_await fading;
  } else {
    Debug::LogWarning("{0}: no MenuFade in the scene; the level loads without a fade",
                      gameObject()->name());
  }
  // The title normally ends with this frame; if the load is refused it stays usable.
  SceneLoading::Load(SceneOfLevel(level));
}

const char* MainMenu::SceneOfLevel(int level) {
  switch (level) {
    case 1:
      return "Level2";
    case 2:
      return "Level3";
    default:
      return "Level1";
  }
}

}  // namespace game
