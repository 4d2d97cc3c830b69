#pragma once

#include <functional>
#include <vector>

#include "engine/math/vector3.h"
#include "scenes/support/scene_builder.h"

namespace engine {
class GameObject;
}

namespace game {

class ILampPivot;
class LanternAnimator;
class LanternFlicker;
class LanternLight;

// Where one hub lantern hangs (local to the hub), and how much its light pulses.
struct LanternSpot {
  engine::Vector3 position;
  float pulse = 0.1f;  // added to the light's x and y scale at the widest
};

// Puts the hub's facing component on a lamp's pivot and returns it: the lantern animator
// swings the lamp through it.
using AddLampFacing = std::function<ILampPivot*(SceneNode& pivot)>;

struct HubLanterns {
  engine::GameObject* root = nullptr;
  LanternAnimator* animator = nullptr;
  std::vector<LanternLight*> lights;
  std::vector<LanternFlicker*> glows;
};

// "Lanterns" under hub, swung by one lantern animator in the hub wind: per spot a pivot
// "Lantern<i>" (faced by addFacing), its "Lamp" sprite and its pulsing, wavering "Glow".
HubLanterns BuildHubLanterns(SceneBuilder& b, engine::GameObject* hub,
                             const std::vector<LanternSpot>& spots, const AddLampFacing& addFacing);

}  // namespace game
