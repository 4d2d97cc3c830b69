#pragma once

namespace engine {
class Scene;
}

namespace game {

// "Level2".
void BuildLevel2Scene(engine::Scene& scene);

}  // namespace game
