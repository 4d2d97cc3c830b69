#pragma once

#include "framework/core/singleton.h"

namespace game {

// Stands where the loading scene would be removed after a covered load; it keeps the
// loading scene loaded beside the added scene.
class LoadingSceneManager : public Singleton<LoadingSceneManager> {
 public:
  static void UnloadLoadingScene() {}
};

}  // namespace game
