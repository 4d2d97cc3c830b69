#include "scenes/pieces/hub_effects.h"

#include <string>
#include <vector>

#include "effects/trees/face_center.h"
#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "framework/clock/clock.h"
#include "scenes/pieces/hub_thunder.h"
#include "scenes/pieces/hub_turning.h"

namespace game {

using namespace engine;

namespace {

// A point on the ring by its bearing from +z (degrees, as the ring's quarters count).
Vector3 OnRing(float bearingDeg, float radius, float height) {
  const float rad = bearingDeg * Mathf::Deg2Rad;
  return {Mathf::Sin(rad) * radius, height, Mathf::Cos(rad) * radius};
}

// Between the buildings, two to a gap, a little in front of their fronts.
std::vector<LanternSpot> Lanterns() {
  std::vector<LanternSpot> spots;
  for (int gap = 0; gap < 4; ++gap) {
    for (const float side : {-12.0f, 12.0f}) {
      const float bearing = 45.0f + 90.0f * static_cast<float>(gap) + side;
      spots.push_back({OnRing(bearing, 16, 3), gap % 2 == 0 ? 0.1f : 0.15f});
    }
  }
  return spots;
}

// Two windows on each building's front (quarters 1 to 3), lamps either side of the
// station (quarter 0) and flares at the foot of the gaps between the buildings.
std::vector<HubLightSpot> Lights() {
  std::vector<HubLightSpot> spots;
  for (int quarter = 1; quarter < 4; ++quarter) {
    for (int i = 0; i < 2; ++i) {
      const float bearing = 90.0f * static_cast<float>(quarter) + (i == 0 ? -5.0f : 5.0f);
      spots.push_back({"Window" + std::to_string(quarter) + "_" + std::to_string(i),
                       OnRing(bearing, 18.8f, 1.5f), HubLightKind::Window});
    }
  }
  for (int i = 0; i < 2; ++i) {
    spots.push_back({"StreetLamp" + std::to_string(i), OnRing(i == 0 ? -20.0f : 20.0f, 17, 0),
                     HubLightKind::Lamp});
  }
  for (int gap = 0; gap < 4; ++gap) {
    spots.push_back({"Flare" + std::to_string(gap),
                     OnRing(45.0f + 90.0f * static_cast<float>(gap), 18, -2.5f),
                     HubLightKind::Flare, 0.6f});
  }
  return spots;
}

}  // namespace

HubEffects BuildHubEffects(SceneBuilder& b, const HubTurning& turning, GameObject* view,
                           const HubEffectsLayout& layout) {
  HubEffects out;
  const std::string turnPath = layout.hubPath + "/Turn";
  const std::string clockPath = turnPath + "/HubClock";

  HubTreesLayout trees;
  trees.hub = layout.level;
  trees.clockPath = clockPath;
  trees.windDir = layout.windDir;
  trees.turbulence = layout.turbulence;
  trees.sorter = true;
  trees.ringTurns = true;
  out.trees = BuildHubTrees(b, view, trees, turning.turn);

  out.lanterns = BuildHubLanterns(b, turning.turn, Lanterns(), [](SceneNode& pivot) {
    return static_cast<ILampPivot*>(pivot.Add<FaceCenter>());
  });
  out.lights = BuildHubLights(b, turning.turn, Lights());
  out.sky = BuildHubSky(b, turning.turn, clockPath, layout.meteorHours, layout.ambient);
  if (layout.thunder) out.thunder = BuildHubThunder(b, turning.turn, turnPath + "/HubTrees/Art");
  out.clockLights = BuildHubClockLights(b, turning.clock->gameObject(), clockPath, 1.5f);
  return out;
}

}  // namespace game
