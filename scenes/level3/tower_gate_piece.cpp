/*
 * Builds the gate and the tower's door as two objects at the same spot on the tower. The wings,
 * the gate's own collider and the door's collider are made first, because the OpenTowerGate added
 * at the end takes pointers to them. The lights go back to the caller in index order, so that
 * light i can be paired with lamp i.
 */
#include "scenes/level3/tower_gate_piece.h"

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture2d.h"
#include "levels/level3/open_tower_gate.h"

namespace game {

using namespace engine;

namespace {

constexpr float kGateWidth = 3;
constexpr float kGateHeight = 4;
// The tower's front is its -z side; the gate stands just before it, on the ground.
constexpr Vector3 kGateAt{0, -1, -0.2f};
constexpr int kLightsPerRow = 6;

std::shared_ptr<Sprite> Named(const char* name) {
  auto texture = std::make_shared<Texture2D>(64, 64, name);
  // At 16 pixels per unit the 64-pixel texture gives a sprite 4 units across.
  auto sprite = Sprite::Create(texture, Rect(0, 0, 64, 64), Vector2(0.5f, 0.5f), 16);
  sprite->name = name;
  return sprite;
}

// Returns the hinge, not the leaf, so turning the result swings the leaf about the gate's side.
// For side -1 the hinge sits at x -1.5 and the leaf 0.75 inwards of it, at x -0.75 in the gate's
// space; side 1 mirrors this.
GameObject* Wing(SceneBuilder& b, GameObject* gate, const char* name, float side) {
  // Hinged at the gate's side: the leaf hangs half a gate inwards.
  SceneNode wing = b.Object(name, gate).At({side * kGateWidth * 0.5f, 0, 0});
  SceneNode leaf = wing.Child("Leaf").At({-side * kGateWidth * 0.25f, 0, 0});
  leaf.Add<SpriteRenderer>([](SpriteRenderer& s) { s.sprite = Named("TowerGateWing"); });
  return wing;
}

}  // namespace

TowerGatePiece BuildTowerGatePiece(SceneBuilder& b, GameObject* tower, std::size_t lights) {
  TowerGatePiece out;
  SceneNode door = b.Object("TowerDoor", tower).At(kGateAt).Layer("CastOrder0");
  out.towerDoor = door.Add<BoxCollider>([](BoxCollider& c) {
    c.size = {kGateWidth, kGateHeight, 0.5f};
    c.SetEnabled(false);
  });

  SceneNode gateNode = b.Object("Gate", tower).At(kGateAt).Layer("CastOrder0");
  BoxCollider* own = gateNode.Add<BoxCollider>([](BoxCollider& c) {
    c.size = {kGateWidth, kGateHeight, 0.3f};
  });
  GameObject* left = Wing(b, gateNode, "LeftWing", -1);
  GameObject* right = Wing(b, gateNode, "RightWing", 1);
  SceneNode lightRoot = gateNode.Child("Lights").At({0, kGateHeight * 0.5f + 0.4f, -0.1f});
  for (std::size_t i = 0; i < lights; ++i) {
    // Rows fill from the left and stack upwards, centred on x 0. Index 13 gives row 2 and column
    // 1, so x is (1 - 2.5) * 0.45 = -0.675 and y is 0.9.
    const int row = static_cast<int>(i) / kLightsPerRow;
    const int col = static_cast<int>(i) % kLightsPerRow;
    // Numbers start at 1 and are padded to two digits: index 0 is "Light01", index 9 "Light10".
    const std::string name = "Light" + std::string(i + 1 < 10 ? "0" : "") + std::to_string(i + 1);
    SceneNode light = lightRoot.Child(name)
                          .At({(static_cast<float>(col) - (kLightsPerRow - 1) * 0.5f) * 0.45f,
                               static_cast<float>(row) * 0.45f, 0})
                          .Inactive();
    light.Add<SpriteRenderer>([](SpriteRenderer& s) { s.sprite = Named("GateLight"); });
    out.lights.push_back(light);
  }
  out.gate = gateNode.Add<OpenTowerGate>([&](OpenTowerGate& g) {
    g.left = left;
    g.right = right;
    g.towerCollider = out.towerDoor;
    g.myself = own;
    g.timeToOpen = 3;
    g.openAngle = 100;
  });
  return out;
}

}  // namespace game
