#pragma once

#include "scenes/support/scene_builder.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace game {

// "EndScreen", inactive, in front of `camera`: what the end of level 3 shows; its end
// texts lead to "TheEnd".
engine::GameObject* BuildLevel3EndScreen(SceneBuilder& b, engine::Camera* camera);

}  // namespace game
