#pragma once

#include <array>
#include <string>

#include "engine/math/vector3.h"
#include "scenes/support/scene_builder.h"

namespace engine {
class GameObject;
}

namespace game {

class EnableClockLights;
class Gears;

struct HubClockLights {
  EnableClockLights* lights = nullptr;
  Gears* gears = nullptr;
  std::array<engine::GameObject*, 4> hours{};  // 12, 3, 6 and 9 o'clock
};

// On the hub clock's face: the four hour lights "Time12", "Time3", "Time6" and "Time9"
// (hidden until a binding shows one), radius units from the centre, and the gears that
// follow the clock at clockPath.
HubClockLights BuildHubClockLights(SceneBuilder& b, engine::GameObject* clockFace,
                                   const std::string& clockPath, float radius,
                                   const engine::Vector3& lightScale = {1, 1, 1});

}  // namespace game
