#pragma once

namespace engine {
class Scene;
}

namespace game {

// "Level3".
void BuildLevel3Scene(engine::Scene& scene);

}  // namespace game
