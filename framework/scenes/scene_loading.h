#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace game {

// The loading scene's component: every change of scene in the game's flow goes
// through it, so the old scene's assets are freed before the next one loads.
class SceneLoading : public engine::Component {
 public:
  static constexpr const char* kLoadingScene = "LoadingScene";

  // The scene the loading scene goes on to. Empty: a covered load adds its own scene
  // beside the loading scene, so the loading scene loads nothing.
  static inline std::string sceneToLoad;

  // Stores the target and loads the loading scene alone. A name the build lacks gets
  // the engine's error and leaves the current scene running.
  static void Load(std::string_view sceneName);

  // Frees unused assets, collects garbage and loads sceneToLoad alone.
  void OnEnable() override;
};

}  // namespace game
