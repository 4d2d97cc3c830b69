#pragma once

#include <string>
#include <vector>

#include "engine/math/vector3.h"
#include "scenes/support/scene_builder.h"

namespace engine {
class GameObject;
}

namespace game {

class Flickering;
class FlickeringLight;
class LampFlicker;

// How one light of a hub comes alive.
enum class HubLightKind {
  Window,  // a lit window that flickers now and then, one in the hub at a time
  Flare,   // a light that sputters for its first second, then burns
  Lamp,    // a street lamp that goes out for a moment now and then
};

struct HubLightSpot {
  std::string name;
  engine::Vector3 position;  // local to the hub
  HubLightKind kind = HubLightKind::Window;
  float chance = 0.5f;  // a flare's chance to show in a step of its sputter
};

struct HubLights {
  engine::GameObject* root = nullptr;
  std::vector<Flickering*> windows;
  std::vector<FlickeringLight*> flares;
  std::vector<LampFlicker*> lamps;
};

// "Lights" under hub: one object per spot, named after it, with its sprite (a lamp's
// sprite is its child "Light", the part that goes out).
HubLights BuildHubLights(SceneBuilder& b, engine::GameObject* hub,
                         const std::vector<HubLightSpot>& spots);

}  // namespace game
