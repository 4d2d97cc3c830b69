#pragma once

namespace engine {
class Scene;
}

namespace game {

// "DemoStart": where a demo build starts; it marks the demo and goes to the title.
void BuildDemoStartScene(engine::Scene& scene);

}  // namespace game
