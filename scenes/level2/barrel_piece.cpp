/*
 * Builds a barrel on a two-link rope together with what comes loose from it: two side pieces, the
 * bottom, and a treasure of clock, paper, lizard and optional ticket. The 2D rope and the barrel
 * under "Turn" are separate branches of the root, and BarrelCrash receives both. The order of the
 * last components matters: TreasureFall is added first, PhysicsBottomSound takes it, and
 * BarrelCrash takes it along with the rope, the pieces and both bottoms. Parts that must wait
 * start kinematic, inactive or with their collider or animator disabled.
 */
#include "scenes/level2/barrel_piece.h"

#include <memory>

#include "effects/meshes/mesh_matrix.h"
#include "effects/paths/simple_path.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics2d/joint2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/typeset.h"
#include "framework/cameras/vertical_swipe_cam.h"
#include "framework/clock/clock.h"
#include "interface/text/xml_text.h"
#include "levels/level2/barrel_crash.h"
#include "levels/level2/flat_treasure.h"
#include "levels/level2/lizard_anim_fall.h"
#include "levels/level2/physics_bottom_sound.h"
#include "levels/level2/treasure_fall.h"
#include "scenes/level2/named_sprite.h"

namespace game {

using namespace engine;

namespace {

// RopeA starts this far below RopeB and the rope's end kEndBelowA below RopeA, so the straight
// rope is 1.5 + 1.2 = 2.7 units long.
constexpr float kLinkLength = 1.5f;
constexpr float kEndBelowA = 1.2f;

SceneNode Sprited(SceneNode node, const std::string& sprite, int order = 0) {
  node.Add<SpriteRenderer>([&](SpriteRenderer& s) {
    s.sprite = NamedSprite(sprite);
    s.SetSortingOrder(order);
  });
  return node;
}

// A kinematic body ignores gravity and collisions, so the side pieces stay on the barrel for as
// long as the flag is set. The bottom's body is not kinematic and is held back by its inactive
// object instead.
Rigidbody* Body(SceneNode& node, Vector3 size, bool kinematic) {
  node.Layer("Ignore Raycast").Add<BoxCollider>([&](BoxCollider& c) { c.size = size; });
  return node.Add<Rigidbody>([&](Rigidbody& r) { r.isKinematic = kinematic; });
}

// The cracks over the barrel's progress (layer 0) and the bottom's opening (layer 1),
// posed by hand.
std::shared_ptr<AnimatorController> BarrelController() {
  // The curve paths start from the object with the animator, the barrel's root, so renaming
  // "Turn", "BarrelBody", "Cracks" or "AnimBottom" would break them. Both clips last one second,
  // so time equals progress: at 0.5 the cracks have half their width and the bottom is open by 45
  // degrees.
  auto cracks = std::make_shared<AnimationClip>("breakanim");
  cracks->SetLength(1);
  cracks->SetCurve("Turn/BarrelBody/Cracks", "localScale.x", AnimationCurve::Linear(0, 0, 1, 1));
  auto opening = std::make_shared<AnimationClip>("bottomopening");
  opening->SetLength(1);
  opening->SetCurve("Turn/BarrelBody/AnimBottom", "localEulerAngles.z",
                    AnimationCurve::Linear(0, 0, 1, 90));
  auto controller = std::make_shared<AnimatorController>("Barrel");
  controller->AddState("breakanim", cracks, 0);
  // Layer 0 is there from the start, but this one has to be added before a state can be put on
  // layer 1.
  controller->AddLayer("Bottom");
  controller->AddState("bottomopening", opening, 1);
  return controller;
}

}  // namespace

BarrelPiece BuildBarrelPiece(SceneBuilder& b, GameObject* parent, const BarrelPieceSettings& s) {
  BarrelPiece out;
  SceneNode root = b.Object("Barrel", parent).At(s.localPosition);
  out.root = root.get();

  // The rope: the upper link pinned at the ceiling, the lower one hinged to it.
  SceneNode ropeB = root.Child("RopeB").At(Vector3::up * BarrelCrash::kBarrelBHeight);
  auto* bodyB = ropeB.Add<Rigidbody2D>();
  // Without a connected body the hinge holds to a fixed point in the world, which keeps the rope
  // up.
  ropeB.Add<HingeJoint2D>();
  SceneNode ropeA =
      root.Child("RopeA").At(Vector3::up * (BarrelCrash::kBarrelBHeight - kLinkLength));
  auto* bodyA = ropeA.Add<Rigidbody2D>();
  ropeA.Add<HingeJoint2D>([&](HingeJoint2D& j) { j.connectedBody = bodyB; });
  // The end has no body of its own; as a child of RopeA it follows that link's swing.
  SceneNode ropeEnd = ropeA.Child("RopeEnd").At({0, -kEndBelowA, 0});
  auto* rope = root.Add<SimplePath>([&](SimplePath& p) {
    p.joints = {Ref<Transform>(ropeB->transform()), Ref<Transform>(ropeA->transform()),
                Ref<Transform>(ropeEnd->transform())};
  });

  // The barrel hangs upside down from the rope's end: its parts lie along its local +y.
  SceneNode turn = root.Child("Turn");
  // The offset of 1 is half the collider's height of 2, so one end of the barrel lies at the
  // origin of "Turn" and the bottom, at local y 1, is 2 units from it.
  SceneNode body = turn.Child("BarrelBody").At({0, 1, 0});
  body.Layer("CastOrder0").Add<BoxCollider>([](BoxCollider& c) { c.size = {1.6f, 2, 1.6f}; });
  Sprited(body, "basement_barrel", 10);
  Sprited(body.Child("Cracks"), "basement_barrel_cracks", 11);
  SceneNode piece1 = body.Child("Piece1").At({-0.6f, 0.3f, -0.7f});
  Sprited(piece1, "basement_barrel_piece_1", 12);
  Rigidbody* r1 = Body(piece1, {0.5f, 0.8f, 0.2f}, true);
  SceneNode piece2 = body.Child("Piece2").At({0.6f, -0.2f, -0.7f});
  Sprited(piece2, "basement_barrel_piece_2", 12);
  Rigidbody* r2 = Body(piece2, {0.5f, 0.8f, 0.2f}, true);
  // Two bottoms share one place and one sprite. This one is turned by the opening clip; the other
  // carries the physics body and is inactive, so it neither shows nor falls until it is activated.
  SceneNode animBottom = body.Child("AnimBottom").At({0, 1, 0});
  Sprited(animBottom, "basement_barrel_bottom", 12);
  SceneNode physicsBottom = body.Child("PhysicsBottom").At({0, 1, 0}).Inactive();
  Sprited(physicsBottom, "basement_barrel_bottom", 12);
  Body(physicsBottom, {1.4f, 0.2f, 1.4f}, false);

  // The treasure, dark inside the barrel until it falls out.
  SceneNode treasure = body.Child("Treasure").At({0, 0.6f, 0});
  SceneNode clock = treasure.Child("TreasureClock").At({-0.3f, 0, -0.1f});
  auto* clockSprite = clock.Add<SpriteRenderer>([](SpriteRenderer& r) {
    r.sprite = NamedSprite("basement_found_clock");
    // The clock and ticket at 9 and the lizard at 8 lie under the barrel's 10, so the barrel
    // covers them; the cracks at 11 and the pieces at 12 lie over it.
    r.SetSortingOrder(9);
  });
  clock.Add<Clock>();
  SceneNode clockTap = clock.Child("ClockTap").Layer("Ignore Raycast");
  auto* clockCollider = clockTap.Add<BoxCollider>([](BoxCollider& c) {
    c.size = {0.6f, 0.6f, 0.2f};
    c.SetEnabled(false);
  });
  auto landing = std::make_shared<AnimationClip>("clock_landing");
  landing->SetLength(1);
  // The clock straightens from a tilt of 20 degrees to 0, passing 10 at half a second.
  landing->SetCurve("", "localEulerAngles.z", AnimationCurve::Linear(0, 20, 1, 0));
  auto landingController = std::make_shared<AnimatorController>("ClockLanding");
  landingController->AddState("clock_landing", landing);
  auto* clockAnim = clock.Add<Animator>([&](Animator& a) {
    a.SetController(landingController);
    // Disabled, so the landing clip doesn't play while the clock is still in the barrel.
    a.SetEnabled(false);
  });
  SceneNode paper = treasure.Child("TreasurePaper").At({0.3f, 0, -0.1f}).Layer("Ignore Raycast");
  paper.Add<BoxCollider>([](BoxCollider& c) {
    c.size = {0.6f, 0.4f, 0.1f};
    c.SetEnabled(false);
  });
  // An empty id leaves the paper blank, but the paper itself is always made, since TreasureFall
  // takes its transform.
  if (!s.paperTextId.empty()) {
    paper.Add<Typeset>([](Typeset& t) {
      t.SetFontSize(1.5f);
      t.SetAlignment(TextAlignment::Center);
    });
    paper.Add<XmlText>([&](XmlText& x) { x.ID = s.paperTextId; });
  }
  if (!s.ticketSprite.empty()) {
    SceneNode ticket = treasure.Child("TreasureTicket").At({0.1f, -0.2f, -0.12f});
    ticket.Add<SpriteRenderer>([&](SpriteRenderer& r) {
      r.sprite = NamedSprite(s.ticketSprite);
      r.SetSortingOrder(9);
    });
  }
  SceneNode lizard = treasure.Child("FallingLizard").At({0, 0.2f, -0.1f});
  auto* lizardSprite = lizard.Add<SpriteRenderer>([](SpriteRenderer& r) {
    r.sprite = NamedSprite("basement_lizard_hanging");
    r.SetSortingOrder(8);
  });
  auto* fallAnim = lizard.Add<LizardAnimFall>([](LizardAnimFall& f) {
    // The order is that of the fall and has to end with the lying frame; the first frame is also
    // the sprite the lizard starts with.
    for (const char* name : {"basement_lizard_hanging", "basement_lizard_turning",
                             "basement_lizard_falling", "basement_lizard_lying"}) {
      f.sprites.push_back(NamedSprite(name));
    }
    // Past the end: the shown frame only nears its target, and must reach the lying one.
    f.fallingLerp = AnimationCurve::EaseInOut(0, 0.3f, 1, 1.05f);
    f.hangLerp = AnimationCurve::EaseInOut(0, 1, 1, 0);
    // The two curves mirror each other around 1: at 0.3 one is 1.3 and the other 0.7. Both end at
    // 1, so the lizard regains its normal shape.
    f.Squish = AnimationCurve({Keyframe(0, 1), Keyframe(0.3f, 1.3f), Keyframe(1, 1)});
    f.Squash = AnimationCurve({Keyframe(0, 1), Keyframe(0.3f, 0.7f), Keyframe(1, 1)});
  });

  // The floor the bottom lands on, and where the lizard comes to rest.
  SceneNode floor = root.Child("Floor").At({0, s.floorY - 0.25f, 0}).Layer("Ignore Raycast");
  // The box is 0.5 high and its centre lies 0.25 below floorY, so its top is exactly at floorY:
  // for a floorY of -3 the centre is at -3.25.
  floor.Add<BoxCollider>([](BoxCollider& c) { c.size = {12, 0.5f, 4}; });
  auto* flattener = floor.Add<MeshMatrix>();
  root.Add<FlatTreasure>([&](FlatTreasure& f) { f.flattener = flattener; });
  SceneNode goal = root.Child("LizardGoal").At({0.8f, s.floorY + 0.1f, -0.3f});

  out.fall = root.Add<TreasureFall>([&](TreasureFall& f) {
    f.lizard = lizard->transform();
    f.lizardSprite = lizardSprite;
    // The first order is the one the lizard starts with; the second lies over the barrel's
    // highest, 12.
    f.lizardSort = {8, 14};
    f.paper2D = paper->transform();
    f.lizardGoal = goal->transform();
    f.lizardFallCurve = AnimationCurve({Keyframe(0, 0), Keyframe(0.4f, 0.6f), Keyframe(1, 0)});
    f.clockRenderers.emplace_back(clockSprite);
    f.tint = Color(0.25f, 0.22f, 0.2f, 1);
    f.fallAnim = fallAnim;
  });
  // This sits on the inactive bottom, so no collision reaches it before that object is activated.
  // The clock's collider and animator it receives are both still disabled.
  out.bottom = physicsBottom.Add<PhysicsBottomSound>([&](PhysicsBottomSound& p) {
    p.treasureFall = out.fall;
    p.uiClockTrigger = clockCollider;
    p.clockAnimator = clockAnim;
    p.anim = landing;
  });
  Animator* barrelAnim =
      root.Add<Animator>([](Animator& a) { a.SetController(BarrelController()); });
  out.barrel = root.Add<BarrelCrash>([&](BarrelCrash& c) {
    c.barrel = turn->transform();
    c.turnBarrel = body->transform();
    // The barrel widens while it shortens, which roughly keeps its volume: at 0.3 it is 1.12 *
    // 1.12 * 0.85, about 1.07. Both curves return to 1, so repeated use leaves no lasting change
    // of scale.
    c.xz = AnimationCurve({Keyframe(0, 1), Keyframe(0.3f, 1.12f), Keyframe(1, 1)});
    c.y = AnimationCurve({Keyframe(0, 1), Keyframe(0.3f, 0.85f), Keyframe(1, 1)});
    c.animator = barrelAnim;
    // GetComponent looks only at the body's own object, so it finds the large tap box and not the
    // boxes of the pieces below it.
    c.tapCollider = body->GetComponent<BoxCollider>();
    c.ropeEnd = ropeEnd->transform();
    c.barrelA = bodyA;
    c.barrelB = bodyB;
    c.spline = rope;
    c.piece1 = r1;
    c.piece2 = r2;
    c.animBottom = animBottom.get();
    c.physicsBottom = physicsBottom.get();
    c.treasure = treasure->transform();
    c.treasureFall = out.fall;
    c.clock = clock.get();
    c.verticalCam = s.verticalCam;
    // The heights are measured from floorY. The bottom's 0.1 is half the thickness of its box,
    // 0.2, so lying flat it rests on the floor and doesn't sink in.
    c.endPoses = {
        {piece1->transform(), {-1.4f, s.floorY + 0.15f, -0.5f}, {0, 0, 80}, {1, 1, 1}},
        {piece2->transform(), {1.6f, s.floorY + 0.15f, -0.4f}, {0, 0, -95}, {1, 1, 1}},
        {physicsBottom->transform(), {0.2f, s.floorY + 0.1f, -0.2f}, {0, 0, 0}, {1, 1, 1}},
    };
  });
  out.lizard = lizard.get();
  return out;
}

}  // namespace game
