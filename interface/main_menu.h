#pragma once

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "framework/core/horvik_singleton.h"

namespace engine {
class GameObject;
}

namespace game {

// The title screen's menu: loads the save file once the title has started and offers the
// start button (no saved game) or the resume and new-game buttons; LoadGame leaves the
// title for the level through a fade to black.
class MainMenu : public HorvikSingleton<MainMenu> {
 public:
  // The level a new game starts in, counted from 1; 0 (left unset) also starts level 1.
  int levelToLoad = 0;
  engine::Ref<engine::GameObject> startGame;  // shown when no saved game exists
  engine::Ref<engine::GameObject> newGame;    // shown with resume when one exists
  engine::Ref<engine::GameObject> resume;

  // The 0-based level a new game starts in; levelToLoad - 1 once the title has started.
  static inline int LevelToLoad = 0;
  // A game was started or resumed from the title in this run; never cleared.
  static inline bool Load = false;

  // True while a LoadGame's fade and load are under way on this title.
  bool loading = false;

  void Start() override;

  // true: the start button without a saved game, else resume and new game; false hides
  // all three.
  void SetActive(bool active);
  // Starts a new game or resumes the saved one; on the title scene only. Refused (and
  // logged) without the scene's MainMenu, and while an earlier call is still loading.
  static void LoadGame(bool newGame);
  // Fades the title out, then loads "Level2" for 1, "Level3" for 2, else "Level1".
  engine::Routine LoadLevel(int level);

  static const char* SceneOfLevel(int level);
};

}  // namespace game
