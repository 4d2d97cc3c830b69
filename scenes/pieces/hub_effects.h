#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "scenes/pieces/hub_clock_lights.h"
#include "scenes/pieces/hub_lanterns.h"
#include "scenes/pieces/hub_lights.h"
#include "scenes/pieces/hub_sky.h"
#include "scenes/pieces/hub_trees.h"
#include "scenes/support/scene_builder.h"

namespace engine {
class GameObject;
}

namespace game {

class HubThunder;
struct HubTurning;

// What sets one level's hub apart; the rest is the same in every hub.
struct HubEffectsLayout {
  int level = 1;         // 1..3: shifts the forest so the hubs differ
  std::string hubPath;   // the hub room from the scene's roots ("RoomManager/Hub01")
  float windDir = 0.6f;  // signed by direction
  float turbulence = 0.3f;
  engine::Vector2 meteorHours{1, 0};  // first and last hour; first after last: none fall
  engine::Color ambient{0.45f, 0.45f, 0.55f, 1};
  bool thunder = false;
};

struct HubEffects {
  HubTrees trees;
  HubLanterns lanterns;
  HubLights lights;
  HubSky sky;
  HubThunder* thunder = nullptr;  // null in a hub without lightning
  HubClockLights clockLights;
};

// The living scenery of a level's hub, all on its turning ring so it turns with the
// buildings: the forest with its slices, wind and art control (which watches view, the
// main camera that stays), eight lanterns faced to the centre between the buildings,
// the lit windows, flares and street lamps, the sky with its meteors, the hub clock's
// hour lights and gears, and (layout.thunder) the lightning. Nothing here has a
// collider, so no tap on the hub's buildings is blocked.
HubEffects BuildHubEffects(SceneBuilder& b, const HubTurning& turning, engine::GameObject* view,
                           const HubEffectsLayout& layout);

}  // namespace game
