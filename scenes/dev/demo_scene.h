#pragma once

namespace engine {
class Scene;
}

namespace game {

// A small scene that shows the loop: a ticking clock routine and a pointer reaction.
void BuildDemoScene(engine::Scene& scene);

}  // namespace game
