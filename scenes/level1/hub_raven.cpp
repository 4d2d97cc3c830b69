#include "scenes/level1/hub_raven.h"

#include "effects/raven/raven_engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/animation_curve.h"
#include "engine/math/vector3.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "scenes/pieces/raven_template.h"
#include "scenes/support/scene_builder.h"

namespace game {

using namespace engine;

namespace {

struct Spot {
  const char* name;
  Vector3 at;  // world
  bool cool;
};

// Roof ridges, chimneys and lantern tops around the ring; the cool spots lie straight
// ahead of each quarter-turn view (+z, +x, -z, -x).
constexpr Spot kSpots[] = {
    {"SpotClockTower", {0, 9.5f, 48}, true},   {"SpotHouseRoof", {46, 6, 5}, true},
    {"SpotWellRoof", {-3, 4, -44}, true},      {"SpotBoothRoof", {-47, 5.5f, -2}, true},
    {"SpotLantern0", {30, 3.5f, 33}, false},   {"SpotChimney", {34, 8, -30}, false},
    {"SpotLantern1", {-31, 3.5f, -32}, false}, {"SpotShopSign", {-33, 6.5f, 31}, false},
};

// Height over a descent as a fraction of its distance: from the sky, easing onto the spot.
AnimationCurve LandingHeight() {
  return AnimationCurve(
      {Keyframe(0, 1, 0, -1.6f), Keyframe(0.7f, 0.08f, -0.6f, -0.2f), Keyframe(1, 0, 0, 0)});
}

AnimationCurve StartingHeight() {
  return AnimationCurve(
      {Keyframe(0, 0, 0.4f, 0.4f), Keyframe(0.4f, 0.25f, 1, 1), Keyframe(1, 1, 1.6f, 0)});
}

}  // namespace

RavenEngine* BuildHubRaven(SceneBuilder& b, GameObject* hubTurningObject) {
  RegisterRavenTemplate();
  SceneNode node = b.Object("HubRaven", hubTurningObject);
  SceneNode group = node.Child("RavenLandingSpots");
  for (const Spot& s : kSpots) {
    SceneNode marker = group.Child(s.name);
    marker->transform()->SetPosition(s.at);
    if (s.cool) marker.Tag("CoolSpot");
    // A marker only: the game draws nothing there.
    marker.Add<SpriteRenderer>([](SpriteRenderer& sr) { sr.SetEnabled(false); });
  }
  return node.Add<RavenEngine>([&](RavenEngine& e) {
    e.ravenTemplate = Resources::LoadTemplate(kRavenTemplate);
    e.landingSpotGroup = group->transform();
    e.landing = LandingHeight();
    e.starting = StartingHeight();
    e.landingAngle = AnimationCurve({Keyframe(0, -25), Keyframe(0.8f, -10), Keyframe(1, 0)});
    e.startingAngle = AnimationCurve({Keyframe(0, 0), Keyframe(0.2f, 20), Keyframe(1, 30)});
    e.scaleMin = 20;
    e.scaleMax = 50;
    e.scaleFactor = 0.6f;
    e.CollectLandingSpots();
  });
}

}  // namespace game
