#include "scenes/scene_list.h"

#include "engine/core/scene.h"
#include "scenes/demo_scene.h"

namespace game {

void RegisterScenes() {
  engine::SceneManager::ClearRegistry();
  // Until the title scene exists the demo scene starts the build.
  engine::SceneManager::Register("Demo", BuildDemoScene);
}

void RegisterScriptCommands() {}

}  // namespace game
