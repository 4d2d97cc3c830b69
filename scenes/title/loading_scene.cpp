/*
 * Makes a single root object for SceneLoading; no links are left to resolve.
 */
#include "scenes/title/loading_scene.h"

#include "framework/scenes/scene_loading.h"
#include "scenes/support/scene_builder.h"

namespace game {

void BuildLoadingScene(engine::Scene& scene) {
  SceneBuilder b(scene);
  b.Object("SceneLoading").Add<SceneLoading>();
}

}  // namespace game
