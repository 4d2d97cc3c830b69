/*
 * Assembles the clock machine under one root and wires its parts to a single manager. The manager
 * is added first, because the hand aims, the needle and the winding handle take a pointer to it
 * while they are built; its own references are filled at the end, when the parts they name exist.
 * Goal positions are computed from the layout constants, so the aims follow when a goal time,
 * angle or length changes. Clock and funnel share a pivot and tip together, while the gem board
 * and gear train share the parent that the lid controls.
 */
#include "scenes/level2/clock_machine_piece.h"

#include <cmath>
#include <memory>

#include "effects/meshes/spiral.h"
#include "effects/meshes/spiral_funnel.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/animation_curve.h"
#include "engine/math/mathf.h"
#include "engine/math/rect.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture2d.h"
#include "framework/clock/clock.h"
#include "framework/clock/clock_displays.h"
#include "framework/clock/clock_hand_drag.h"
#include "framework/clock/clock_setups.h"
#include "framework/sound/sound_wheel.h"
#include "levels/level2/clock_face_lid.h"
#include "levels/level2/clock_shop_clock_manager.h"
#include "levels/level2/drag_magnet.h"
#include "levels/level2/follow_magnet.h"
#include "levels/level2/gem_master.h"
#include "levels/level2/odiles_gears.h"
#include "levels/level2/raven_in_clock_shop02.h"
#include "levels/level2/rotate_cogwheel_right.h"
#include "levels/level2/trigger_magnet.h"
#include "scenes/level2/gem_board_piece.h"
#include "scenes/level2/shop_raven_piece.h"

namespace game {

using namespace engine;
using L = ClockMachineLayout;

namespace {

// Makes a new texture and sprite on each call; the name is set on both, so the sprite can be told
// apart by it.
std::shared_ptr<Sprite> Art(const std::string& name) {
  auto texture = std::make_shared<Texture2D>(32, 32, name);
  std::shared_ptr<Sprite> sprite = Sprite::Create(texture, Rect(0, 0, 32, 32));
  sprite->name = name;
  return sprite;
}

// Returns the node so that a call such as Layer can be chained after it.
SceneNode Drawn(SceneNode node, const std::string& sprite) {
  node.Add<SpriteRenderer>([&](SpriteRenderer& s) { s.sprite = Art(sprite); });
  return node;
}

std::shared_ptr<Material> LidMaterial(const char* name) {
  auto m = std::make_shared<Material>(Shader::Register("Horvik/GlassLid"));
  m->name = name;
  return m;
}

// A point on the dial `length` out, `degrees` clockwise from twelve, in the clock's space.
Vector3 OnDial(float degrees, float length) {
  const float r = degrees * Mathf::Deg2Rad;
  return {std::sin(r) * length, std::cos(r) * length, 0};
}

// Both spirals share these settings and differ in name and offset alone. The fade falls in a
// straight line from 1 at the start to 0 at the end.
Spiral* FunnelSpiral(SceneNode& funnel, const std::string& name, float offset) {
  SceneNode node = funnel.Child(name);
  node.Add<MeshFilter>();
  node.Add<MeshRenderer>();
  return node.Add<Spiral>([offset](Spiral& s) {
    s.pointsCount = 24;
    s.turnSpeed = 120;
    s.offset = offset;
    s.depth = 3;
    s.twist = 540;
    s.radius = 0.9f;
    s.width = 0.2f;
    s.radPow = 1.5f;
    s.uvSpeed = 0.5f;
    s.fade = AnimationCurve::Linear(0, 1, 1, 0);
  });
}

}  // namespace

ClockShopClockManager* BuildClockMachinePiece(SceneBuilder& b, GameObject* parent,
                                              const Vector3& localPosition, Transform* rigCamera) {
  SceneNode root = b.Object("ClockMachine", parent).At(localPosition);
  auto* man = root.Add<ClockShopClockManager>();

  // The clock, tipped by the raven about its pivot.
  SceneNode pivot = root.Child("ClockPivot").At(L::kClock);
  SceneNode clock = Drawn(pivot.Child("Clock"), "clock_face");
  SceneNode hourHand = Drawn(clock.Child("HourHand"), "clock_hour_hand");
  SceneNode minuteHand = Drawn(clock.Child("MinuteHand"), "clock_minute_hand").Layer("CastOrder0");
  // The grab stays clear of both aims, so only the tips below can meet them.
  minuteHand.Add<BoxCollider>([](BoxCollider& c) {
    // The box covers 0.5 to 0.7 along the hand. The hour aim, centred at 0.42, reaches out to
    // about 0.49 even at its corners, and the minute aim, centred at 0.75, begins near 0.71. Check
    // both gaps when changing a hand length or a box size.
    c.center = {0, 0.6f, 0};
    c.size = {0.16f, 0.2f, 0.1f};
  });
  minuteHand.Child("MinuteTip")
      .At({0, L::kMinuteLength, 0})
      .Layer("Ignore Raycast")
      .Add<SphereCollider>([](SphereCollider& c) { c.radius = 0.04f; });
  hourHand.Child("HourTip")
      .At({0, L::kHourLength, 0})
      .Layer("Ignore Raycast")
      .Add<SphereCollider>([](SphereCollider& c) { c.radius = 0.04f; });
  Clock* hands = clock.Add<Clock>();
  clock.Add<SetClockTime>([](SetClockTime& s) {
    // Both sisters start at 4:40, away from the goal, so the tips don't begin inside the aims.
    s.brennaStartTime = {4, 40};
    s.isoldeStartTime = {4, 40};
  });
  clock.Add<SoundWheel>([](SoundWheel& w) {
    w.brennaSound = "intro_drag_hand_iso";
    w.isoldeSound = "intro_drag_hand_iso";
  });
  clock.Add<ClockHandles>([&](ClockHandles& h) {
    h.clock = hands;
    h.hourHandle.transform = hourHand->transform();
    h.minuteHandle.transform = minuteHand->transform();
  });
  clock.Add<ClockHandDrag>([&](ClockHandDrag& d) { d.minuteHand = minuteHand->transform(); });
  // The animator starts disabled, so it does not drive the hands while they are being dragged; the
  // manager gets it below as clockHandAnim.
  Animator* handAnim = clock.Add<Animator>([](Animator& a) { a.SetEnabled(false); });
  minuteHand.Add<ClockHandAnimationSound>([](ClockHandAnimationSound& s) { s.SetEnabled(false); });
  // The two aims of the hands: met at ten past eight, when both tips rest in them.
  const float minuteDegrees = L::kGoalMinute * 6;
  // The hour hand also creeps with the minutes: (8 * 360 + 10 * 6) / 12 = 245 degrees, which is
  // 240 for the hour and 5 for the ten minutes. Without the second term the aim would sit where
  // the hand points at eight sharp.
  const float hourDegrees = (L::kGoalHour * 360 + L::kGoalMinute * 6) / 12;
  clock.Child("MinuteAim")
      .At(OnDial(minuteDegrees, L::kMinuteLength))
      .Layer("Ignore Raycast")
      .Add<BoxCollider>([](BoxCollider& c) {
        // The small box makes this the strict aim of the two: the tip, of radius 0.04, touches it
        // just a few degrees around the goal.
        c.size = {0.06f, 0.06f, 0.3f};
        c.isTrigger = true;
      })
      ->gameObject()
      ->AddComponent<TriggerMagnet>()
      ->clockMan = man;
  clock.Child("HourAim")
      .At(OnDial(hourDegrees, L::kHourLength))
      .Layer("Ignore Raycast")
      .Add<BoxCollider>([](BoxCollider& c) {
        // A looser fit than the minute aim: on the shorter hand the tip touches it from over ten
        // degrees away, which is more than twenty minutes of travel. The exact time therefore
        // rests on the minute aim.
        c.size = {0.1f, 0.1f, 0.3f};
        c.isTrigger = true;
      })
      ->gameObject()
      ->AddComponent<TriggerMagnet>()
      ->clockMan = man;
  SceneNode note = clock.Child("ClockFaceNote").Layer("CastOrder1");
  note.Add<BoxCollider>([](BoxCollider& c) {
    // Wide enough for the whole sweep of the minute hand, 1.5 across. It starts disabled and is
    // handed to the manager as uiTrigger.
    c.size = {1.6f, 1.6f, 0.1f};
    c.SetEnabled(false);
  });

  // The magnet, and the needle that follows it with its small gear.
  SceneNode magnet = Drawn(root.Child("Magnet").At(L::kMagnet), "magnet").Layer("CastOrder0");
  magnet.Add<BoxCollider>([](BoxCollider& c) { c.size = {0.7f, 0.9f, 0.3f}; });
  magnet.Add<DragMagnet>();
  // A child of the magnet, so it circles the magnet's centre as the magnet turns.
  SceneNode magnetAim = magnet.Child("MagnetAim").At({0, L::kMagnetReach, 0});
  SceneNode needle = Drawn(root.Child("Needle").At(L::kNeedle), "needle");
  SceneNode miniGear =
      Drawn(root.Child("MiniGear").At(L::kNeedle + Vector3(0, 0, 0.1f)), "mini_gear");
  const float goal = L::kMagnetGoalDegrees * Mathf::Deg2Rad;
  // At 180 degrees the magnet's aim lies at x -2.4 - 0.45 = -2.85, y -0.2.
  const Vector3 goalAim = L::kMagnet + Vector3(std::cos(goal), std::sin(goal), 0) * L::kMagnetReach;
  // Depth is dropped so that the direction stays in the dial plane. From the needle at x -1.4 to
  // -2.85 it comes out as (-1, 0).
  const Vector3 toGoal =
      Vector3(goalAim.x - L::kNeedle.x, goalAim.y - L::kNeedle.y, 0).normalized();
  // Half a unit along that direction, at x -1.9. It hangs on the root and not on the needle, so it
  // stays put while the needle turns.
  SceneNode needleAim = root.Child("NeedleAim").At(L::kNeedle + toGoal * 0.5f);
  needle.Add<FollowMagnet>([&](FollowMagnet& f) {
    f.magnetAim = magnetAim->transform();
    f.miniGear = miniGear->transform();
    f.needleAim = needleAim->transform();
    f.clockMan = man;
  });

  // The winding handle and its cogwheel.
  SceneNode winder =
      Drawn(root.Child("WindingHandle").At(L::kWinder), "winding_handle").Layer("CastOrder0");
  winder.Add<BoxCollider>([](BoxCollider& c) { c.size = {0.9f, 0.9f, 0.3f}; });
  SceneNode cog =
      Drawn(root.Child("WindingCog").At(L::kWinder + Vector3(0, 0, 0.15f)), "winding_cog");
  auto* winding = winder.Add<RotateCogwheelRight>([&](RotateCogwheelRight& r) {
    r.cogWheel = cog.get();
    r.clockMan = man;
  });

  // Under the glass: the gem board and the gear train behind it.
  SceneNode insides = root.Child("MachineInsides");
  GemBoard gems = BuildGemBoardPiece(b, insides, L::kGems);
  SceneNode train = insides.Child("GearTrain").At({0, -1.0f, 0.3f});
  auto* gears = train.Add<OdilesGears>();
  // Neighbouring gears have opposite signs, as meshing wheels turn against each other.
  const float speeds[] = {90, -135, 90};
  for (int i = 0; i < 3; ++i) {
    SceneNode g = Drawn(
        train.Child("Gear" + std::to_string(i)).At({-0.9f + 0.9f * static_cast<float>(i), 0, 0}),
        "gear");
    OdilesGears::Gear gear;
    gear.transform = g->transform();
    gear.speed = speeds[i];
    gears->gears.push_back(gear);
  }
  SceneNode lid = root.Child("GlassLid").At({0, -1.0f, -0.7f}).Rotated({-60, 0, 0});
  auto* lidRenderer = lid.Add<MeshRenderer>();
  auto* faceLid = lid.Add<ClockFaceLid>([&](ClockFaceLid& l) {
    // Board and train hang under this one object, so the lid reaches both through it.
    l.internalStuff = insides.get();
    l.cam = rigCamera;
    // The order matters: index 0 is the clear material, which the renderer is given below as its
    // starting look.
    l.lidMats = {LidMaterial("GlassLidClear"), LidMaterial("GlassLidOpaque")};
    l.meshRenderer = lidRenderer;
  });
  lidRenderer->SetSharedMaterial(faceLid->lidMats[0]);

  SceneNode funnelNode = pivot.Child("Funnel").At({0, 0, 0.05f});
  auto* funnel = funnelNode.Add<SpiralFunnel>();
  funnel->spirals = {FunnelSpiral(funnelNode, "Spiral0", 0),
                     FunnelSpiral(funnelNode, "Spiral1", 180)};
  funnel->blob = funnelNode.Child("Blob").Add<SpriteRenderer>();

  RavenInClockShop02* raven =
      BuildShopRavenPiece(b, root, L::kRaven, pivot->transform(), clock->transform());

  man->rightWheel = winding;
  man->ravenManager = raven;
  man->gemMaster = gems.master;
  man->funnel = funnel;
  man->clockHandAnim = handAnim;
  man->minHand = minuteHand.get();
  man->clock = clock.get();
  man->faceLid = faceLid;
  man->odilesGears = gears;
  man->uiTrigger = note->GetComponent<BoxCollider>();
  man->magnet = magnet->GetComponent<BoxCollider>();
  man->gear = winder->GetComponent<BoxCollider>();
  // Colliders are matched by gem type and not by place in the list, so the board can be rearranged
  // freely. If a type occurs twice, the later gem wins.
  for (const GemMaster::Gem& g : gems.master->gems) {
    Collider* c = g.transform->GetComponent<Collider>();
    switch (g.gemstoneType) {
      case GemStone::Onyx:
        man->onyx = c;
        break;
      case GemStone::Quartz:
        man->quartz = c;
        break;
      case GemStone::Ruby:
        man->ruby = c;
        break;
      case GemStone::Tiger:
        man->tiger = c;
        break;
      // Gem types without a field on the manager are passed over.
      default:
        break;
    }
  }
  return man;
}

}  // namespace game
