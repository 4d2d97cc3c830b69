/*
 * Places the hub's lamps on the turning ring and ties each one to a light over the tower's gate.
 * The gate is built first, since the manager needs it and every lamp needs its light; the manager
 * follows, since every lamp points back to it. Lamp, gate light and pattern entry share one index
 * throughout. A trigger on the ring and a small collider on the main camera then let the view
 * component notice when the camera is in place.
 */
#include "scenes/level3/world_lamps_piece.h"

#include <memory>
#include <string>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture2d.h"
#include "levels/level3/gate_lights.h"
#include "levels/level3/is_camera_looking_at_doors.h"
#include "levels/level3/open_tower_gate.h"
#include "levels/level3/world_lamp_manager.h"
#include "levels/level3/world_lamps.h"
#include "scenes/level3/hub03_room.h"
#include "scenes/level3/tower_gate_piece.h"
#include "scenes/support/level_rig.h"

namespace game {

using namespace engine;

namespace {

// Before each building, nearer the camera than its door and below it.
constexpr float kLampRadius = 14;
constexpr float kLampHeight = -2.5f;
// Six lamps at this spacing stretch 12 units from first to last, 6 to either side of the
// building's middle.
constexpr float kLampSpacing = 2.4f;
constexpr int kLampsPerQuarter = 6;
// The main camera stands 10 units behind the ring's centre; the trigger there turns away
// with the ring as soon as the tower leaves the view.
constexpr Vector3 kCameraOnRing{0, 0, -10};
constexpr float kViewRadius = 2;
// With the trigger's radius of 2, the two spheres touch while their centres are within 2.25 units.
constexpr float kCameraRadius = 0.25f;

std::shared_ptr<Sprite> Named(const char* name) {
  auto texture = std::make_shared<Texture2D>(64, 64, name);
  auto sprite = Sprite::Create(texture, Rect(0, 0, 64, 64), Vector2(0.5f, 0.5f), 16);
  sprite->name = name;
  return sprite;
}

std::string Numbered(const char* prefix, int n) {
  return prefix + std::string(n < 10 ? "0" : "") + std::to_string(n);
}

// The index picks a building by division and a place in its row by remainder. Index 8 is quarter
// 1, slot 2, so it lies (2 - 2.5) * 2.4 = -1.2 along the row. Dividing by kRadius turns a hub spot
// into a direction, which relies on Spot lying kRadius from the centre.
Vector3 LampSpot(int index) {
  const int quarter = index / kLampsPerQuarter;
  const int slot = index % kLampsPerQuarter;
  const Vector3 front = HubTurning::Spot(quarter) * (kLampRadius / HubTurning::kRadius);
  // Left to right as the camera sees the building: the ring's turn, a quarter on.
  const Vector3 right = HubTurning::Spot((quarter + 1) % 4) * (1 / HubTurning::kRadius);
  const float along = (static_cast<float>(slot) - (kLampsPerQuarter - 1) * 0.5f) * kLampSpacing;
  return front + right * along + Vector3(0, kLampHeight, 0);
}

}  // namespace

WorldLampsPiece BuildWorldLampsPiece(SceneBuilder& b, LevelRig& rig, const Hub03Room& hub) {
  WorldLampsPiece out;
  // Sizing the lights by the pattern guarantees that gate.lights[i] exists for each lamp in the
  // loop below.
  TowerGatePiece gate = BuildTowerGatePiece(b, hub.tower, kLampPattern.size());
  out.gate = gate.gate;
  out.towerDoor = gate.towerDoor;

  SceneNode lamps = b.Object("Lamps", hub.turning.turn);
  out.manager = lamps.Add<WorldLampManager>([&](WorldLampManager& m) { m.oGate = gate.gate; });
  for (int i = 0; i < static_cast<int>(kLampPattern.size()); ++i) {
    SceneNode lamp = lamps.Child(Numbered("Lamp", i + 1))
                         .At(LampSpot(i))
                         .Rotated(HubTurning::FacingCentre(i / kLampsPerQuarter))
                         .Layer("CastOrder0");
    // The tag marks the lamp as part of the solution, not as lit: "LampOn" starts inactive either
    // way.
    if (kLampPattern[static_cast<std::size_t>(i)]) lamp.Tag("On");
    lamp.Add<BoxCollider>([](BoxCollider& c) { c.size = {1.2f, 1.6f, 0.6f}; });
    SceneNode lit = lamp.Child("LampOn").Inactive();
    lit.Add<SpriteRenderer>([](SpriteRenderer& s) { s.sprite = Named("WorldLampOn"); });
    SceneNode dark = lamp.Child("LampOff");
    dark.Add<SpriteRenderer>([](SpriteRenderer& s) { s.sprite = Named("WorldLampOff"); });
    GameObject* light = gate.lights[static_cast<std::size_t>(i)];
    lamp.Add<GateLights>([light](GateLights& g) { g.light = light; });
    WorldLamps* w = lamp.Add<WorldLamps>([&](WorldLamps& l) {
      l.on = lit;
      l.off = dark;
      l.woMan = out.manager;
    });
    out.lamps.push_back(w);
  }
  // Filled only after the loop, as the lamps had to be given the manager before they could be
  // listed in it. The order stays that of kLampPattern.
  out.manager->worldLamps.assign(out.lamps.begin(), out.lamps.end());

  SceneNode view = b.Object("GateView", hub.turning.turn).At(kCameraOnRing);
  view.Add<SphereCollider>([](SphereCollider& c) {
    c.radius = kViewRadius;
    c.isTrigger = true;
  });
  GameObject* camObject = rig.mainCamera()->gameObject();
  out.view = view.Add<IsCameraLookingAtDoors>([&](IsCameraLookingAtDoors& v) {
    v.woMan = out.manager;
    v.cam = camObject;
  });
  // Out of the tap layers: taps start inside it.
  SceneNode cam(b, camObject);
  cam.Add<SphereCollider>([](SphereCollider& c) { c.radius = kCameraRadius; });
  // Kinematic and without gravity, so the body takes part in trigger contacts but physics never
  // moves the camera.
  cam.Add<Rigidbody>([](Rigidbody& r) {
    r.isKinematic = true;
    r.useGravity = false;
  });
  return out;
}

}  // namespace game
