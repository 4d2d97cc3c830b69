#pragma once

namespace engine {
class Scene;
}

namespace game {

// "TheEnd": the final screen with the minutes played and its link to the credits, which
// climb past the intro's clock and return to the title.
void BuildTheEndScene(engine::Scene& scene);

}  // namespace game
