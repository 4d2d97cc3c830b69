#pragma once

namespace engine {
class Scene;
}

namespace game {

// "TitleScreen_New", build index 0: the save load and the start menu.
void BuildTitleScreenScene(engine::Scene& scene);

}  // namespace game
