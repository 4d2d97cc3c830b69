/*
 * Assembles the steam machine under one root and wires its parts together. The wheel is made
 * before the pistons, since both of them take its transform. The SteamMachine component is added
 * last because it holds pointers to the wheel, pistons, puff, spawn point, plume and wobble built
 * before it. Positions are local to the root, so moving the root moves the whole machine.
 */
#include "scenes/level1/steam_machine_piece.h"

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "engine/render/sprite_renderer.h"
#include "levels/level1/machine_anim.h"
#include "levels/level1/piston_anim.h"
#include "levels/level1/sm_text_manager.h"
#include "levels/level1/steam_machine.h"
#include "levels/level1/steam_trail.h"

namespace game {

using namespace engine;

namespace {

// In the machine's frame: the wheel low on the left, the boiler right of it with its
// chimney, the pistons running right from the wheel's centre.
constexpr Vector3 kWheelAt{-1.3f, -0.7f, -0.1f};
constexpr float kCrank = 0.45f;  // crank radius
constexpr float kRod = 1.5f;     // rod length: longer than the crank, so it always reaches
constexpr Vector3 kChimneyTop{1.2f, 1.3f, 0};

// A higher order draws over a lower one: the body is 0, the chimney and gauge 1, the bars 2, the
// rods 3, the wheel 4 and the puff 5.
void Sprite(SceneNode node, int order) {
  node.Add<SpriteRenderer>([order](SpriteRenderer& s) { s.SetSortingOrder(order); });
}

// The piston's own node stays at the machine's origin, so its children can use kWheelAt unchanged.
PistonAnim* BuildPiston(SceneNode& machine, Transform* wheel, const std::string& name,
                        bool otherSide) {
  SceneNode node = machine.Child(name);
  // The two pins start half a turn apart: with the wheel's centre at y -0.7 and a crank of 0.45,
  // one is at -0.25 and the other at -1.15.
  const float pinY = otherSide ? -kCrank : kCrank;
  SceneNode pin = node.Child("Pin").At(kWheelAt + Vector3(0, pinY, -0.05f));
  SceneNode end = node.Child("End").At(kWheelAt + Vector3(kRod, 0, -0.05f));
  // The rod and bar are siblings of the two points, not their children, so they only start at the
  // same places and don't follow them by parenting.
  SceneNode rod = node.Child("Rod").At(pin->transform()->localPosition());
  SceneNode bar = node.Child("Bar").At(end->transform()->localPosition());
  Sprite(rod, 3);
  Sprite(bar, 2);
  return node.Add<PistonAnim>([&](PistonAnim& p) {
    p.wheel = wheel;
    p.weelPoint = pin->transform();
    p.pistonPoint = end->transform();
    p.pistonSprite = rod->transform();
    p.barSprite = bar->transform();
    p.otherSide = otherSide;
  });
}

}  // namespace

SteamMachinePiece BuildSteamMachinePiece(SceneBuilder& b, GameObject* parent,
                                         SMTextManager* textMan) {
  SteamMachinePiece out;
  SceneNode root = b.Object("SteamMachine", parent).At(SteamMachinePiece::kAt);
  out.root = root;

  // Unrotated in the scene: the machine keeps the wheel's turn itself, from the identity.
  SceneNode wheel = root.Child("Wheel").At(kWheelAt).Layer("CastOrder0");
  // The radius of 0.8 reaches past the crank pins, which lie 0.45 from the centre, so a grab on a
  // pin is also a grab on the wheel.
  wheel.Add<SphereCollider>([](SphereCollider& c) { c.radius = SteamMachinePiece::kWheelRadius; });
  Sprite(wheel, 4);
  out.wheel = wheel;

  SceneNode body = root.Child("Body");
  Sprite(body, 0);
  SceneNode chimney = body.Child("Chimney").At({kChimneyTop.x, kChimneyTop.y - 0.5f, 0});
  Sprite(chimney, 1);
  SceneNode gauge = body.Child("Gauge").At({0.2f, 0.6f, -0.05f});
  Sprite(gauge, 1);
  MachineAnim* anim = body.Add<MachineAnim>([&](MachineAnim& a) {
    a.multi = 20;
    // The chimney and gauge are children of the body, so its motion carries them along and their
    // own entries come on top of that.
    a.parts = {
        {body->transform(), 0, 3, 1.5f, 1},
        {chimney->transform(), 1, 5, 3, 2},
        {gauge->transform(), 2, 7, 6, 3},
    };
  });

  PistonAnim* upper = BuildPiston(root, wheel->transform(), "PistonA", false);
  PistonAnim* lower = BuildPiston(root, wheel->transform(), "PistonB", true);

  SceneNode spawn = root.Child("SteamSpawn").At(kChimneyTop + Vector3(0, 0.2f, -0.1f));
  // The puff is the template for puffPrefab and stays inactive, so that it isn't itself drawn
  // above the chimney.
  SceneNode puff = root.Child("Puff").At(kChimneyTop + Vector3(0, 0.3f, -0.1f)).Inactive();
  Sprite(puff, 5);

  SceneNode plume = root.Child("SteamTrail").At(kChimneyTop);
  plume.Add<MeshFilter>();
  auto steam = std::make_shared<Material>(Shader::Register("Horvik/Steam", 3000));
  steam->name = "Steam";
  plume.Add<MeshRenderer>([&](MeshRenderer& r) { r.SetSharedMaterial(steam); });
  out.trail = plume.Add<SteamTrail>([](SteamTrail& t) {
    t.steps = 12;
    t.length = 2;
    t.width = 0.45f;
    t.growth = 2.5f;
    t.speed = 1.5f;
    t.freq = 8;
    t.texSpeed = 0.3f;
    t.swayAmount = 0.6f;
    t.swayFreq = 2;
    t.swaySpeed = 0.5f;
  });

  out.machine = root.Add<SteamMachine>([&](SteamMachine& m) {
    m.wheel = wheel->transform();
    m.activationSpeed = 180;
    m.activationTime = 2;
    m.runSpeed = 90;
    m.pistons = {upper, lower};
    m.puffPrefab = puff.get();
    m.spawnPoint = spawn->transform();
    m.textMan = textMan;
    m.playCrazySound = true;
    m.steamTrail = out.trail;
    m.anim = anim;
  });
  return out;
}

}  // namespace game
