/*
 * Fills the loading scene in code with one object carrying SceneLoading; the scene argument is not
 * used.
 */
#include "framework/scenes/loading_scene.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "framework/scenes/scene_loading.h"

namespace game {

using namespace engine;

void BuildLoadingScene(engine::Scene& /*scene*/) {
  engine::GameObject* go = engine::GameObject::Create("SceneLoading");
  go->AddComponent<SceneLoading>();
}

}  // namespace game
