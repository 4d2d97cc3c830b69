/*
 * Makes one node per spot under a common root; the spot's kind picks the components and the list
 * in the result that records them. Within a list the order is that of the spots of that kind.
 */
#include "scenes/pieces/hub_lights.h"

#include "effects/lights/flickering.h"
#include "effects/lights/flickering_light.h"
#include "effects/lights/lamp_flicker.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace game {

using namespace engine;

HubLights BuildHubLights(SceneBuilder& b, GameObject* hub, const std::vector<HubLightSpot>& spots) {
  HubLights out;
  SceneNode root = b.Object("Lights", hub);
  out.root = root;
  for (const HubLightSpot& spot : spots) {
    SceneNode node = b.Object(spot.name, root).At(spot.position);
    switch (spot.kind) {
      case HubLightKind::Window:
        node.Add<SpriteRenderer>();
        out.windows.push_back(node.Add<Flickering>());
        break;
      case HubLightKind::Flare: {
        node.Add<SpriteRenderer>();
        // Only a flare reads the spot's chance; for a window or a lamp the value has no effect.
        const float chance = spot.chance;
        out.flares.push_back(
            node.Add<FlickeringLight>([chance](FlickeringLight& f) { f.flickering = chance; }));
        break;
      }
      case HubLightKind::Lamp: {
        SceneNode light = node.Child("Light");
        light.Add<SpriteRenderer>();
        // The sprite is on a child and the flicker on its parent, so the part that goes out is not
        // the object that runs the flicker.
        GameObject* lightObject = light;
        out.lamps.push_back(
            node.Add<LampFlicker>([lightObject](LampFlicker& l) { l.light = lightObject; }));
        break;
      }
    }
  }
  return out;
}

}  // namespace game
