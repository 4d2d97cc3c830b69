/*
 * Builds the scene objects of a perched mechanical bird and wires their components to one another.
 * BuildBirdPiece works down the tree from perch to eye light, creating each target before the
 * component that points to it. The gear and twitch lists in the returned BirdPiece fill up on the
 * way and are read again near the end, when the wake-up and song components take their targets
 * from them. The result holds plain pointers and frees nothing.
 */
#include "scenes/level3/bird_piece.h"

#include <memory>
#include <string>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture2d.h"
#include "framework/cameras/vertical_swipe_cam.h"
#include "levels/level3/bird_beak_anim.h"
#include "levels/level3/gear_turn.h"
#include "levels/level3/gear_twitch.h"
#include "levels/level3/mech_anim_enable.h"
#include "levels/level3/mech_beak.h"
#include "levels/level3/mech_neck.h"

namespace game {

using namespace engine;

namespace {

// Texture and sprite carry the same name, so either one identifies the picture. The pivot of 0.5,
// 0.5 centres it on its object.
std::shared_ptr<Sprite> Named(const std::string& name) {
  auto texture = std::make_shared<Texture2D>(32, 32, name);
  auto sprite = Sprite::Create(texture, Rect(0, 0, 32, 32), Vector2(0.5f, 0.5f), 64);
  sprite->name = name;
  return sprite;
}

// Returns the renderer so that a caller can keep it, as the eye light's does. The orders used
// below run from 1 for the perch to 9 for the eye light, and a higher one draws over a lower one.
SpriteRenderer* AddSprite(SceneNode& n, const std::string& name, int order) {
  return n.Add<SpriteRenderer>([&](SpriteRenderer& s) {
    s.sprite = Named(name);
    s.SetSortingOrder(order);
  });
}

// The wake-up: the bird rises from its slump on the perch, and the clip's end starts its
// moving parts.
std::shared_ptr<AnimatorController> WakeController() {
  auto clip = std::make_shared<AnimationClip>("BirdWakeUp");
  clip->SetLength(kBirdWakeSeconds);
  // Event time and clip length share one constant, so the event stays on the clip's last moment
  // when the length changes.
  clip->AddEvent(kBirdWakeSeconds, "EnableAnim");
  auto controller = std::make_shared<AnimatorController>("BirdWake");
  AnimatorState& wake = controller->AddState("WakeUp", clip);
  // A looping state would play the rise over again and pass the end event each time.
  wake.loop = false;
  return controller;
}

}  // namespace

BirdPiece BuildBirdPiece(SceneBuilder& b, GameObject* parent, const Vector3& localPosition,
                         VerticalSwipeCam* cam) {
  // The clip built below refers to its event by name alone, so the registration is done before any
  // controller exists.
  MechAnimEnable::RegisterClipEvents();
  BirdPiece out;
  SceneNode perch = b.Object("BirdPerch", parent).At(localPosition);
  AddSprite(perch, "BirdPerch", 1);
  SceneNode bird = perch.Child("Bird");
  out.animator = bird.Add<Animator>([](Animator& a) { a.SetController(WakeController()); });

  // Negative z brings a part towards the camera, which looks along +z, and the offsets add up down
  // the tree: the body at -0.05 and its neck at -0.04 put the neck 0.09 in front of the perch.
  SceneNode body = bird.Child("BirdBody").At({0, 0.4f, -0.05f});
  AddSprite(body, "MechBirdBody", 3);
  body.Add<BoxCollider>([](BoxCollider& c) { c.size = {1.2f, 1.0f, 0.4f}; });

  for (int i = 0; i < 2; ++i) {
    SceneNode gear = body.Child("Gear" + std::to_string(i + 1))
                         .At({i == 0 ? -0.2f : 0.2f, i == 0 ? -0.1f : 0.15f, -0.02f});
    AddSprite(gear, "MechBirdGear", 4);
    // The signs differ, so Gear1 at 90 and Gear2 at -140 turn opposite ways at different speeds.
    out.gears.push_back(gear.Add<GearTurn>([i](GearTurn& g) { g.speed = i == 0 ? 90 : -140; }));
  }
  SceneNode wing = body.Child("Wing").At({0.3f, 0.05f, -0.03f});
  AddSprite(wing, "MechBirdWing", 5);
  out.twitches.push_back(wing.Add<GearTwitch>([](GearTwitch& t) {
    t.range = 12;
    t.smooth = true;
  }));
  SceneNode tail = body.Child("Tail").At({-0.55f, -0.2f, -0.01f});
  AddSprite(tail, "MechBirdTail", 4);
  out.twitches.push_back(tail.Add<GearTwitch>([](GearTwitch& t) {
    t.range = 8;
    t.offset = 0.5f;
    t.smooth = false;
  }));

  SceneNode neck = body.Child("Neck").At({0.35f, 0.45f, -0.04f});
  AddSprite(neck, "MechBirdNeck", 4);
  SceneNode throat = neck.Child("Throat").At({0.05f, -0.1f, -0.01f});
  AddSprite(throat, "MechBirdThroat", 5);
  SceneNode hinge = neck.Child("Hinge").At({0, 0.2f, -0.01f});
  // Throat and hinge are created first because the setup takes their transforms. The hinge's range
  // runs from 6 down to -6 while the others rise, so its ends must not be sorted as a minimum and
  // a maximum.
  out.neck = neck.Add<MechNeck>([&](MechNeck& m) {
    m.throat = throat->transform();
    m.hinge = hinge->transform();
    m.moveRange = {-25, 20};
    m.angleRange = {-25, 20};
    m.throatRange = {-12, 8};
    m.hingeRange = {6, -6};
  });

  // The head hangs from the hinge and not directly from the neck, so a turn of either one carries
  // the beak, brows and eye along.
  SceneNode head = hinge.Child("Head").At({0.1f, 0.1f, -0.01f});
  AddSprite(head, "MechBirdHead", 6);
  SceneNode top = head.Child("BeakTop").At({0.25f, 0.02f, -0.01f});
  AddSprite(top, "MechBirdBeakTop", 7);
  SceneNode bottom = head.Child("BeakBottom").At({0.25f, -0.03f, -0.01f});
  AddSprite(bottom, "MechBirdBeakBottom", 7);
  // BeakClosed and BeakOpen are bare markers without a sprite. BeakClosed repeats BeakBottom's
  // position, so the beak starts out shut; BeakOpen lies 0.01 to the left and 0.04 lower. Move
  // BeakBottom and BeakClosed together.
  SceneNode closed = head.Child("BeakClosed").At({0.25f, -0.03f, -0.01f});
  SceneNode open = head.Child("BeakOpen").At({0.24f, -0.07f, -0.01f});
  SceneNode brow = head.Child("Brow").At({0.05f, 0.12f, -0.02f});
  AddSprite(brow, "MechBirdBrow", 8);
  SceneNode brow2 = head.Child("Brow2").At({-0.05f, 0.12f, -0.02f});
  AddSprite(brow2, "MechBirdBrow", 8);
  out.beak = head.Add<MechBeak>([&](MechBeak& m) {
    m.top = top->transform();
    m.bottom = bottom->transform();
    m.brow = brow->transform();
    m.brow2 = brow2->transform();
    m.a = closed->transform();
    m.b = open->transform();
  });
  SceneNode eye = head.Child("EyeLight").At({0.08f, 0.05f, -0.03f});
  SpriteRenderer* eyeLight = AddSprite(eye, "MechBirdEyeLight", 9);

  // This needs the finished neck, gear and twitch entries, since it copies their objects into its
  // list: one neck, two gears and two twitches make five. The setup reads locals by reference, so
  // it has to run before this function returns.
  out.wake = bird.Add<MechAnimEnable>([&](MechAnimEnable& m) {
    m.animator = out.animator;
    m.mechAnims.emplace_back(neck.get());
    for (GearTurn* g : out.gears) m.mechAnims.emplace_back(g->gameObject());
    for (GearTwitch* t : out.twitches) m.mechAnims.emplace_back(t->gameObject());
  });
  // Takes the gear and twitch components themselves, where the wake-up takes their objects. It
  // sits on the body, beside the collider that receives the tap.
  out.song = body.Add<BirdBeakAnim>([&](BirdBeakAnim& s) {
    s.mechBeak = out.beak;
    for (GearTurn* g : out.gears) s.gears.emplace_back(g);
    for (GearTwitch* t : out.twitches) s.twitches.emplace_back(t);
    s.eyeLight = eyeLight;
    s.cam = cam;
  });
  return out;
}

}  // namespace game
