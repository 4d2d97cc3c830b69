#pragma once

namespace engine {
class Scene;
}

namespace game {

// "Level1".
void BuildLevel1Scene(engine::Scene& scene);

}  // namespace game
