/*
 * Builds a rope as a chain of nested joints on 2D physics, with a tap collider over its length and
 * a text that uses the HouseRope as its spline. Below it lie a 2D floor for the chain to land on
 * and a 3D trigger zone that reports to the text counter. The last joint links the two physics
 * worlds: it carries bodies of both kinds, and the zone is told to feel that object alone.
 */
#include <string>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/joint2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/text/typeset.h"
#include "engine/ui/rect_transform.h"
#include "framework/cameras/vertical_swipe_cam.h"
#include "interface/text/xml_text.h"
#include "interface/text_anim/spline_text.h"
#include "levels/level2/basement_text_manager.h"
#include "levels/level2/house_rope.h"
#include "levels/level2/lizard_anim.h"
#include "puzzles/trigger_activate_sound.h"
#include "scenes/level2/found_texts_piece.h"

namespace game {

using namespace engine;

namespace {

constexpr Vector3 kRopeAt{2.6f, 2.9f, 0};  // at the ceiling, right of the bells
constexpr int kJoints = 5;
constexpr float kLink = 0.55f;

}  // namespace

HouseRope* BuildHouseRopePiece(SceneBuilder& b, GameObject* parent, const FoundTextsSettings& s) {
  SceneNode rope = b.Object("Rope", parent).At(kRopeAt + Vector3(0, 0, s.wallZ));
  auto* houseRope = rope.Add<HouseRope>();
  // Each joint hangs from the one above it, so the fallen rope lies by its first turn.
  GameObject* above = rope.get();
  // Set in the last round of the loop and needed by the zone below, so kJoints must be at least 1.
  GameObject* end = nullptr;
  Rigidbody2D* aboveBody = nullptr;
  for (int i = 0; i < kJoints; ++i) {
    SceneNode joint = SceneNode(b, above).Child("RopeJoint" + std::to_string(i));
    // Offsets are local to the joint above and add up: the fifth joint hangs 4 * 0.55 = 2.2 below
    // the rope's origin.
    joint.At({0, i == 0 ? 0 : -kLink, 0});
    auto* body = joint.Add<Rigidbody2D>();
    joint.Add<BoxCollider2D>([](BoxCollider2D& c) { c.size = {0.15f, kLink}; });
    // The top joint gets no hinge here, as aboveBody is still null in the first round.
    if (aboveBody) joint.Add<HingeJoint2D>([&](HingeJoint2D& h) { h.connectedBody = aboveBody; });
    if (i == kJoints - 1) {
      // The rope's end: what its zone on the floor feels.
      joint.Add<Rigidbody>([](Rigidbody& r) {
        // Kinematic and without gravity, the 3D body leaves the movement to the 2D body on the
        // same object.
        r.isKinematic = true;
        r.useGravity = false;
      });
      joint.Add<BoxCollider>([](BoxCollider& c) { c.size = {0.2f, 0.2f, 0.2f}; });
      end = joint.get();
    }
    houseRope->joints.emplace_back(joint->transform());
    above = joint.get();
    aboveBody = body;
  }
  // Centred at -1.1 and 2.75 high, the box runs from 0.275 to -2.475, exactly the span of the five
  // joint boxes.
  SceneNode tap = rope.Child("RopeTap").At({0, -kLink * (kJoints - 1) * 0.5f, 0});
  houseRope->clickCollider.emplace_back(
      tap.Layer("CastOrder0").Add<BoxCollider>([](BoxCollider& c) {
        c.size = {0.6f, kLink * kJoints, 0.4f};
      }));

  SceneNode textNode = rope.Child("RopeText");
  auto* typeset = textNode.Add<Typeset>([](Typeset& t) {
    t.SetFontSize(1.6f);
    t.SetAlignment(TextAlignment::Center);
    t.rectTransform()->SetSizeDelta({2.4f, 0.3f});
  });
  textNode.Add<XmlText>([&](XmlText& x) {
    x.ID = s.brenna ? "Level2_Basement_Rope_Brenna" : "Level2_Basement_Rope_Isolde";
  });
  houseRope->text = textNode.Add<SplineText>([&](SplineText& t) {
    t.typeset = typeset;
    t.spline = houseRope;
    t.textRange = 0.9f;
    t.fadeRange = 0.1f;
  });
  houseRope->verticalCam = s.verticalCam;

  // Floor and zone hang from the parent, not from the rope, so they repeat its x and take y from
  // floorY. The floor is 0.2 thick and set 0.1 lower, which puts its top at floorY.
  SceneNode floor = b.Object("RopeFloor", parent).At({kRopeAt.x, s.floorY - 0.1f, s.wallZ});
  floor.Add<BoxCollider2D>([](BoxCollider2D& c) { c.size = {6, 0.2f}; });
  // Only the fallen end reaches it: the lizard's runs stay left of it. It lies on the
  // barrel's floor, so it feels nothing but the end.
  SceneNode zone = b.Object("RopeZone", parent).At({kRopeAt.x, s.floorY + 0.3f, s.wallZ});
  zone.Layer("Ignore Raycast").Add<BoxCollider>([](BoxCollider& c) {
    c.isTrigger = true;
    c.size = {0.8f, 0.6f, 4};
  });
  zone.Add<TriggerActivateSound>([&](TriggerActivateSound& t) {
    t.baseMan = s.counter;
    t.triggerSound = "event_chimes";
    t.feels = end;
  });
  return houseRope;
}

}  // namespace game
