/*
 * Names the project's layers and fills the scene registry with a name and a build function per
 * scene. The order of the Register calls is the build order, so moving a line renumbers the scenes
 * after it.
 */
#include "scenes/scene_list.h"

#include "engine/core/scene.h"
#include "engine/physics/layer_mask.h"
#include "scenes/dev/demo_scene.h"
#include "scenes/dev/dev_tools_scene.h"
#include "scenes/dev/item_test_scene.h"
#include "scenes/dev/keypad_test_scene.h"
#include "scenes/level1/level1_scene.h"
#include "scenes/level2/level2_scene.h"
#include "scenes/level3/level3_scene.h"
#include "scenes/pieces/level_change.h"
#include "scenes/title/demo_start_scene.h"
#include "scenes/title/loading_scene.h"
#include "scenes/title/title_screen_scene.h"

namespace game {

void ApplyProjectSettings() {
  using engine::LayerMask;
  // SceneNode::Layer and the placement tables look layers up by these exact names, so a rename
  // here must be repeated there.
  LayerMask::SetLayerName(8, "CastOrder0");
  LayerMask::SetLayerName(9, "CastOrder1");
  LayerMask::SetLayerName(10, "CastOrder2");
  LayerMask::SetLayerName(11, "Menu");
  LayerMask::SetLayerName(12, "Horvik_CamFilter");
}

void RegisterScenes() {
  ApplyProjectSettings();
  engine::SceneManager::ClearRegistry();
  using engine::SceneManager;
  // First after the clear, hence index 0, the start scene.
  SceneManager::Register("TitleScreen_New", BuildTitleScreenScene);
  SceneManager::Register("LoadingScene", BuildLoadingScene);
  SceneManager::Register("Level1", BuildLevel1Scene);
  SceneManager::Register("Level2", BuildLevel2Scene);
  SceneManager::Register("Level3", BuildLevel3Scene);
  SceneManager::Register("TheEnd", BuildTheEndScene);
  SceneManager::Register("VornBrenna", BuildVornBrennaScene);
  SceneManager::Register("VarnIsolde", BuildVarnIsoldeScene);
  // A demo build starts here instead of at index 0.
  SceneManager::Register("DemoStart", BuildDemoStartScene);
  // Test scenes after the game's own.
  SceneManager::Register("Demo", BuildDemoScene);
  // Keep test scenes below "Demo": kFirstTestScene names it as the boundary, so one registered
  // above it would count as the game's own.
  SceneManager::Register("ItemTest", BuildItemTestScene);
  SceneManager::Register("DevTools", BuildDevToolsScene);
  SceneManager::Register("KeypadTest", BuildKeypadTestScene);
}

void RegisterScriptCommands() {}

}  // namespace game
