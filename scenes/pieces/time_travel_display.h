#pragma once

#include "scenes/support/scene_builder.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace game {

// "TimeTravelling": the year counter of a level scene, four digit texts ("A" to "D")
// under `camera`, so they stay in its view wherever it moves. Blank until a journey.
engine::GameObject* BuildTimeTravelDisplay(SceneBuilder& b, engine::Camera* camera);

}  // namespace game
