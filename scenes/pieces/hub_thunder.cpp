/*
 * Adds the lightning component to a node of its own, gives it the flash curves and links it by
 * path to the art control that it brightens.
 */
#include "scenes/pieces/hub_thunder.h"

#include <vector>

#include "effects/lights/hub_thunder.h"
#include "effects/lights/i_hub_look.h"
#include "engine/core/game_object.h"
#include "engine/math/animation_curve.h"

namespace game {

using namespace engine;

namespace {

// 0 is full flash, 1 the hub's own look.
std::vector<AnimationCurve> FlashShapes() {
  // Each curve starts and ends at 1, so a flash neither begins nor ends with a jump in the look.
  // The first falls to 0 at 0.05, is back at 0.8 by 0.4 and reaches 1 at the end.
  return {
      AnimationCurve({{0, 1}, {0.05f, 0}, {0.4f, 0.8f}, {1, 1}}),
      AnimationCurve({{0, 1}, {0.05f, 0.1f}, {0.2f, 0.9f}, {0.3f, 0}, {0.6f, 0.85f}, {1, 1}}),
      AnimationCurve({{0, 1},
                      {0.1f, 0.3f},
                      {0.2f, 0.7f},
                      {0.3f, 0.2f},
                      {0.45f, 0.6f},
                      {0.55f, 0.1f},
                      {0.8f, 0.9f},
                      {1, 1}}),
  };
}

}  // namespace

HubThunder* BuildHubThunder(SceneBuilder& b, GameObject* hub, const std::string& artPath) {
  HubThunder* thunder = b.Object("Thunder", hub).Add<HubThunder>([](HubThunder& t) {
    t.lightningCurves = FlashShapes();
  });
  SCENE_LINK(b, thunder, hubC, artPath);
  return thunder;
}

}  // namespace game
