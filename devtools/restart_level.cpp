/*
 * Polls the restart key each frame and, on a press outside free camera movement, resets the save
 * and loads the title scene.
 */
#include "devtools/restart_level.h"

#include "devtools/fancy_cam.h"
#include "engine/core/debug.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "framework/input/developer_keys.h"
#include "framework/save/save_system.h"

namespace game {

using namespace engine;

void RestartLevel::Update() {
  if (!Input::GetKeyDown(DeveloperKeys::Of(DevKey::RestartAtTitle)) || FancyCam::freeMove) return;
  Debug::Log("Restarting: the save is reset");
  // Comes before the scene load, so the title starts from the reset save.
  SaveSystem::Load(true);
  SceneManager::LoadScene("TitleScreen_New");
}

}  // namespace game
