/*
 * Builds a pivot for each lantern spot, hangs a lamp one unit below it and puts the glow with its
 * light and flicker on the lamp. The facing components are gathered along the way and handed to a
 * single animator on the root, which is added last because it needs the full list.
 */
#include "scenes/pieces/hub_lanterns.h"

#include <cstddef>
#include <string>

#include "effects/lights/i_lamp_pivot.h"
#include "effects/lights/lantern_animator.h"
#include "effects/lights/lantern_flicker.h"
#include "effects/lights/lantern_light.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace game {

using namespace engine;

HubLanterns BuildHubLanterns(SceneBuilder& b, GameObject* hub,
                             const std::vector<LanternSpot>& spots,
                             const AddLampFacing& addFacing) {
  HubLanterns out;
  SceneNode root = b.Object("Lanterns", hub);
  out.root = root;
  std::vector<ILampPivot*> pivots;
  for (std::size_t i = 0; i < spots.size(); ++i) {
    SceneNode pivot = b.Object("Lantern" + std::to_string(i), root).At(spots[i].position);
    if (addFacing) {
      // A null result keeps this lantern out of the animator's list, so pivots can be shorter than
      // spots, while lights and glows still get one entry per spot.
      if (ILampPivot* facing = addFacing(pivot)) pivots.push_back(facing);
    }
    // The lamp hangs below its pivot, so the swing carries it.
    SceneNode lamp = pivot.Child("Lamp").At({0, -1, 0});
    lamp.Add<SpriteRenderer>();
    SceneNode glow = lamp.Child("Glow");
    glow.Add<SpriteRenderer>([](SpriteRenderer& s) { s.color = Color(1, 0.85f, 0.5f, 1); });
    out.glows.push_back(glow.Add<LanternFlicker>());
    const float pulse = spots[i].pulse;
    out.lights.push_back(glow.Add<LanternLight>([pulse](LanternLight& l) { l.scale = pulse; }));
  }
  out.animator = root.Add<LanternAnimator>([&](LanternAnimator& a) {
    for (ILampPivot* p : pivots) a.lampPivots.emplace_back(p);
  });
  return out;
}

}  // namespace game
