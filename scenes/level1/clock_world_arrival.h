#pragma once

#include "scenes/support/scene_builder.h"

namespace engine {
class Camera;
}  // namespace engine

namespace game {

class Hub01;

// The first arrival in the clock world on the hub's object (the descent of the main
// camera with the year counter to 1927), ending at the camera's pose as built; sets
// hub->enterTheWorld.
void BuildClockWorldArrival(SceneBuilder& b, Hub01* hub, engine::Camera* mainCamera);

}  // namespace game
