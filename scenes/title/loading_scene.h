#pragma once

namespace engine {
class Scene;
}

namespace game {

// Builds "LoadingScene": one object carrying SceneLoading.
void BuildLoadingScene(engine::Scene& scene);

}  // namespace game
