#pragma once

#include <string>

#include "scenes/support/scene_builder.h"

namespace engine {
class GameObject;
}

namespace game {

class HubThunder;

// "Thunder" under hub: lightning that brightens the hub art control at artPath, with
// three flash shapes (a single flash, a double one and a long flicker), each back to the
// hub's own look at its end.
HubThunder* BuildHubThunder(SceneBuilder& b, engine::GameObject* hub, const std::string& artPath);

}  // namespace game
