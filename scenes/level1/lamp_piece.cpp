/*
 * Builds the ceiling lamp with its swinging bulb and pull switch, and the moth that flies to it
 * along a path. Physics swings the bulb from a hinge at the lamp's root, and the components on the
 * bulb, the lamp and the moth act on one another through pointers. Those pointers form a ring, so
 * BuildLampPiece creates the moth first, then the bulb's collider and the light switch, and fills
 * in the remaining links last. The caller gets the main parts back in a LampPiece.
 */
#include "scenes/level1/lamp_piece.h"

#include <memory>
#include <string>

#include "effects/paths/simple_path.h"
#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/joint2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture2d.h"
#include "levels/level1/bulb_collider.h"
#include "levels/level1/lamp_switch.h"
#include "levels/level1/light_bulb_switch.h"
#include "levels/level1/moth.h"
#include "levels/level1/sm_text_manager.h"

namespace game {

using namespace engine;

namespace {

// Sets the bulb's drop, the hinge's anchor and the end of the moth's path together. If the first
// two differed, the bulb would no longer hang from the lamp's root.
constexpr float kCord = 1.5f;        // ceiling to the bulb's centre
constexpr float kBulbRadius = 0.3f;  // its tap circle

// Makes a new square texture on each call and a sprite that covers it whole, so sprites with the
// same name still have textures of their own.
std::shared_ptr<Sprite> PlainSprite(const char* name, int size) {
  auto texture = std::make_shared<Texture2D>(size, size, name);
  auto sprite =
      Sprite::Create(texture, Rect(0, 0, static_cast<float>(size), static_cast<float>(size)));
  sprite->name = name;
  return sprite;
}

// Higher orders draw over lower ones: the shine is 0, the glow 1, the bulb and the pull switch 2,
// and the moth 3.
SpriteRenderer* AddSprite(SceneNode& n, const char* name, Color color, int order) {
  return n.Add<SpriteRenderer>([&](SpriteRenderer& s) {
    s.sprite = PlainSprite(name, 32);
    s.color = color;
    s.SetSortingOrder(order);
  });
}

}  // namespace

LampPiece BuildLampPiece(SceneBuilder& b, GameObject* parent, Vector3 at, SMTextManager* textMan) {
  LampPiece out;
  SceneNode lamp = b.Object("Lamp", parent).At(at);
  out.root = lamp;

  SceneNode bulb = lamp.Child("Bulb").At({0, -kCord, 0}).Layer("Default");
  AddSprite(bulb, "Bulb", Color(0.9f, 0.9f, 0.8f, 1), 2);
  bulb.Add<CircleCollider2D>([](CircleCollider2D& c) { c.radius = kBulbRadius; });
  // The two drags make the swing die down after a push. The pointer is kept for the BulbCollider
  // below.
  Rigidbody2D* body = bulb.Add<Rigidbody2D>([](Rigidbody2D& r) {
    r.SetMass(1);
    r.SetAngularDrag(1.5f);
    r.SetDrag(0.3f);
  });
  // Pinned to the ceiling at the cord's top, so gravity swings a pushed bulb back.
  bulb.Add<HingeJoint2D>([](HingeJoint2D& j) { j.anchor = Vector2(0, kCord); });
  // Glow and shine are children of the bulb, so they swing with it.
  SceneNode glow = bulb.Child("Glow").At({0, 0, 0.05f});
  SpriteRenderer* glowSprite = AddSprite(glow, "BulbGlow", Color(1, 0.85f, 0.5f, 0.8f), 1);
  SceneNode shine = bulb.Child("Shine").At({0, 0, 0.1f}).Scaled({6, 6, 1});
  SpriteRenderer* shineSprite = AddSprite(shine, "BulbShine", Color(1, 0.9f, 0.7f, 1), 0);

  // Hangs from the lamp and not from the bulb, so it stays put while the bulb swings.
  SceneNode pull = lamp.Child("LampSwitch").At({0.65f, -1.3f, 0}).Layer("Default");
  AddSprite(pull, "PullSwitch", Color(0.5f, 0.4f, 0.3f, 1), 2);
  pull.Add<BoxCollider2D>([](BoxCollider2D& c) { c.size = Vector2(0.3f, 0.6f); });
  LampSwitch* lampSwitch = pull.Add<LampSwitch>([](LampSwitch& s) {
    s.moveDir = Vector3(0, -0.15f, 0);
    s.endScale = 0.9f;
  });

  // The moth comes in from beyond the right edge, low along the floor under the house
  // text (whose moth words it releases), then up to the bulb.
  SceneNode path = b.Object("MothPath", parent);
  out.mothPath = path.Add<SimplePath>();
  // The first four joints are fixed points, and the last two follow the lamp. The final one is 0.3
  // left of and 0.25 below the bulb's centre, about 0.39 away, which is just outside the tap
  // circle of 0.3. Moving the lamp far calls for a look at the fixed ones too.
  const Vector3 joints[] = {{5.9f, -2.6f, 0},
                            {3.2f, -2.55f, 0},
                            {0.4f, -2.5f, 0},
                            {0.6f, -0.6f, 0},
                            {at.x - 0.9f, at.y - kCord - 0.6f, 0},
                            {at.x - 0.3f, at.y - kCord - 0.25f, 0}};
  int index = 0;
  // The joints are added in the order of the array, from the right edge to the bulb.
  for (const Vector3& p : joints) {
    SceneNode j = path.Child("Joint" + std::to_string(index++)).At(p);
    out.mothPath->joints.emplace_back(j.get()->transform());
  }

  SceneNode mothNode = b.Object("Moth", parent);
  AddSprite(mothNode, "MothBody", Color(0.6f, 0.55f, 0.45f, 1), 3);
  out.moth = mothNode.Add<Moth>([&](Moth& m) {
    m.flapRange = 70;
    m.flapSpeed = 35;
    m.flapOffset = 0.6f;
    m.bulbRadius = 0.22f;
    m.flightSpeed = 0.25f;  // four seconds along the path
    m.mothPath = out.mothPath;
    m.textMan = engine::Ref<SMTextManager>(textMan);
  });
  // Wings are children of the moth, so they fly with it, and the moth gets their transforms to
  // move them.
  auto wing = [&](const char* name, float x, float y) {
    SceneNode w = mothNode.Child(name).At({x, y, 0});
    AddSprite(w, "MothWing", Color(0.7f, 0.65f, 0.5f, 1), 3);
    return w.get()->transform();
  };
  out.moth->f1 = wing("F1", -0.06f, 0.04f);
  out.moth->f2 = wing("F2", 0.06f, 0.04f);
  out.moth->b1 = wing("B1", -0.05f, -0.04f);
  out.moth->b2 = wing("B2", 0.05f, -0.04f);

  // Looks up the circle collider added above, so that must come first. A tap pushes the bulb
  // almost five times as hard as the moth does, 1.2 against 0.25.
  out.bulb = bulb.Add<BulbCollider>([&](BulbCollider& c) {
    c.bulb = bulb.get()->transform();
    c.coll = bulb.get()->GetComponent<CircleCollider2D>();
    c.rigidbody2d = body;
    c.tapImpact = 1.2f;
    c.mothImpact = 0.25f;
  });
  out.light = lamp.Add<LightBulbSwitch>([&](LightBulbSwitch& l) {
    l.switchColl = pull.get()->GetComponent<BoxCollider2D>();
    l.moth = out.moth;
    l.bulbGlow = glowSprite;
    l.shine = shineSprite;
    l.lampSwitch = lampSwitch;
  });
  // Closes the ring: the light already knows the moth, and now the bulb's collider learns of the
  // light, and the moth of the bulb and its collider.
  out.bulb->bulbSwitch = out.light;
  out.moth->bulb = bulb.get()->transform();
  out.moth->bulbCollider = out.bulb;
  return out;
}

}  // namespace game
