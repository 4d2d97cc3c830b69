#pragma once

#include "framework/core/horvik_singleton.h"

namespace game {

// The title screen's menu: start, resume, new game and the settings gear.
class MainMenu : public HorvikSingleton<MainMenu> {
 public:
  // A game was started or resumed from the title in this run; never cleared.
  static inline bool Load = false;

  // true: the start button without a saved game, else resume and new game; false hides
  // all three.
  void SetActive(bool active);
  // Starts a new game or resumes the saved one; on the title scene only.
  static void LoadGame(bool newGame);
};

}  // namespace game
