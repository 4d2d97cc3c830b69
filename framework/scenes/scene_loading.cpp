#include "framework/scenes/scene_loading.h"

#include "engine/core/debug.h"
#include "engine/core/scene.h"
#include "engine/resources/resources.h"

namespace game {

using namespace engine;

void SceneLoading::Load(std::string_view sceneName) {
  if (SceneManager::BuildIndexOf(sceneName) < 0) {
    // Checked first: a bad name must not leave the player on an empty loading scene.
    SceneManager::LoadScene(sceneName);
    return;
  }
  sceneToLoad = std::string(sceneName);
  if (SceneManager::BuildIndexOf(kLoadingScene) < 0) {
    Debug::LogWarning("SceneLoading: the build has no \"{0}\"; loading \"{1}\" directly",
                      kLoadingScene, sceneName);
    SceneManager::LoadScene(sceneName);
    return;
  }
  SceneManager::LoadScene(kLoadingScene);
}

void SceneLoading::OnEnable() {
  Resources::UnloadUnusedAssets();  // not waited for
  GC::Collect();
  if (sceneToLoad.empty()) return;
  SceneManager::LoadScene(sceneToLoad);
}

}  // namespace game
