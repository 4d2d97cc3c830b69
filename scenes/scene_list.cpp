#include "scenes/scene_list.h"

#include "engine/core/scene.h"
#include "engine/physics/layer_mask.h"
#include "scenes/demo_scene.h"
#include "scenes/item_test_scene.h"
#include "scenes/loading_scene.h"

namespace game {

void ApplyProjectSettings() {
  using engine::LayerMask;
  LayerMask::SetLayerName(8, "CastOrder0");
  LayerMask::SetLayerName(9, "CastOrder1");
  LayerMask::SetLayerName(10, "CastOrder2");
  LayerMask::SetLayerName(11, "Menu");
  LayerMask::SetLayerName(12, "Horvik_CamFilter");
}

void RegisterScenes() {
  ApplyProjectSettings();
  engine::SceneManager::ClearRegistry();
  // Until the title scene exists the demo scene starts the build.
  engine::SceneManager::Register("Demo", BuildDemoScene);
  engine::SceneManager::Register("LoadingScene", BuildLoadingScene);
  // Test scenes after the game's own.
  engine::SceneManager::Register("ItemTest", BuildItemTestScene);
}

void RegisterScriptCommands() {}

}  // namespace game
