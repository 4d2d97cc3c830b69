/*
 * Waits for a delay, then lets one press reset the save and load the title.
 */
#include "framework/story/restart_when_done.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "framework/save/save_system.h"

namespace game {

using namespace engine;

void RestartWhenDone::Start() { StartRoutine(Arm()); }

Routine RestartWhenDone::Arm() {
  co_await WaitForSeconds(kArmDelay);
  restart = true;
  if (GameObject* shown = textRestart.get()) shown->SetActive(true);
}

void RestartWhenDone::Update() {
  // A press before the delay is over is dropped, not remembered: one at 3 s has no effect and the
  // player must press again.
  if (!Input::GetMouseButtonDown(0) || !restart) return;
  SaveSystem::Load(true);
  // A reset returns to the title directly, not through the loading scene.
  SceneManager::LoadScene("TitleScreen_New");
  if (GameObject* hidden = textRestart.get()) hidden->SetActive(false);
  if (GameObject* shown = textLoading.get()) shown->SetActive(true);
}

}  // namespace game
