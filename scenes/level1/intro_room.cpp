/*
 * Builds the intro's clock in front of the main camera and connects it to the Intro room, the
 * scene switch and the intro camera. BuildIntroRoom takes the camera's pose first, places the room
 * by it, and then has the helpers build the dial, the lid and the winding part. The dial comes
 * first because its body node is the parent of the other two. The helpers return plain pointers to
 * what they made, and these are handed to the room's components once the objects exist.
 */
#include "scenes/level1/intro_room.h"

#include <cassert>
#include <memory>
#include <string>

#include "effects/meshes/spiral.h"
#include "effects/meshes/spiral_funnel.h"
#include "engine/camera/camera.h"
#include "engine/core/transform.h"
#include "engine/math/animation_curve.h"
#include "engine/physics/box_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/typeset.h"
#include "framework/clock/clock_displays.h"
#include "framework/clock/clock_hand_drag.h"
#include "framework/clock/clock_setups.h"
#include "framework/clock/rotate_lid.h"
#include "framework/clock/wind_up_clock.h"
#include "framework/sound/play_forest_ambience.h"
#include "framework/sound/sound_wheel.h"
#include "framework/story/intro.h"
#include "framework/story/intro_cam.h"
#include "framework/story/intro_scene_switch.h"
#include "scenes/pieces/clue_sprite.h"

namespace game {

using namespace engine;
using namespace intro_room;

namespace {

// Layer of the three parts that carry box colliders: the minute hand, the lid and the winding
// part.
constexpr const char* kCast = "CastOrder0";
constexpr float kPanRise = 6.0f;    // units above the rest pose where the pan starts
// With the clock 10 units away, the dive covers 9.5 units.
constexpr float kDiveStop = 0.5f;   // units before the dial where the dive ends
// The room shares the camera's rotation, so negative z is toward the viewer. The lid must stay in
// front of the minute hand at -0.08.
constexpr float kLidFront = -0.4f;  // the closed lid's distance in front of the dial
// The winding part's box is 0.8 high, so it spans 3.2 to 4.0 and clears the dial's top edge at
// 3.0.
constexpr float kWindUpHeight = 3.6f;

// Each call makes a new material, even for the same shader. Parts that must share one have to be
// given the same pointer, as the dust is below.
std::shared_ptr<Material> MakeMaterial(const char* shader, const char* name) {
  auto m = std::make_shared<Material>(Shader::Register(shader));
  m->name = name;
  return m;
}

// The strands of the funnel share every setting here and differ in name and offset alone.
Spiral* AddSpiral(SceneNode& funnel, const std::string& name, float offset) {
  SceneNode node = funnel.Child(name);
  node.Add<MeshFilter>();
  node.Add<MeshRenderer>();
  return node.Add<Spiral>([offset](Spiral& s) {
    s.pointsCount = 24;
    s.turnSpeed = 120;
    s.offset = offset;
    s.depth = 8;
    s.twist = 540;
    s.radius = kDialRadius;
    s.width = 0.4f;
    s.radPow = 1.5f;
    s.uvSpeed = 0.5f;
    // Fades from 1 at the start of the range to 0 at its end, while the curve below holds at 1.
    s.fade = AnimationCurve::Linear(0, 1, 1, 0);
    s.tex = AnimationCurve::Constant(0, 1, 1);
  });
}

// The clock's dial and hands, which the intro turns, winds and reads.
struct IntroDial {
  // Also the parent of the lid and the winding part, so moving it moves the whole clock.
  GameObject* body = nullptr;
  Clock* clock = nullptr;
  ClockHandDrag* drag = nullptr;
  GameObject* faceBrenna = nullptr;
  GameObject* faceIsolde = nullptr;
};

// The lid over the dial, its swing and the text on it.
struct IntroLid {
  GameObject* lid = nullptr;
  GameObject* lidText = nullptr;
  RotateLid* rotateLid = nullptr;
};

// The body of the clock: its dial with each sister's face, the hands, and the minute
// hand's drag.
IntroDial BuildIntroDial(SceneNode room) {
  IntroDial out;
  SceneNode body = room.Child("Body");
  out.body = body;
  body.Add<SpriteRenderer>();
  SceneNode dial = body.Child("Dial");
  Clock* clock = dial.Add<Clock>();
  dial.Add<SoundWheel>([](SoundWheel& w) {
    w.brennaSound = "intro_drag_hand_iso";
    w.isoldeSound = "intro_drag_hand_iso";
  });
  // Both sisters begin at 2:15, which leaves the hands 45 minutes short of the trigger time, 3:00.
  dial.Add<SetClockTime>([](SetClockTime& s) {
    s.brennaStartTime = kStartTime;
    s.isoldeStartTime = kStartTime;
  });
  // Each sister's face is painted with the time the clock wants: the puzzle's one clue.
  const std::string hour = "_hour_" + std::to_string(static_cast<int>(kTriggerTime.hour));
  // The sprite name is put together from the trigger hour: hour 3 gives
  // "intro_face_brenna_hour_3", drawn 6 units wide to match the dial's radius of 3. Changing the
  // hour therefore asks for a different sprite.
  SceneNode faceBrenna = dial.Child("FaceBrenna");
  faceBrenna.Add<SpriteRenderer>([&](SpriteRenderer& s) {
    s.sprite = ClueSprite("intro_face_brenna" + hour, 2 * kDialRadius);
  });
  SceneNode faceIsolde = dial.Child("FaceIsolde");
  faceIsolde.Add<SpriteRenderer>([&](SpriteRenderer& s) {
    s.sprite = ClueSprite("intro_face_isolde" + hour, 2 * kDialRadius);
  });
  // The small z steps stack the hands in front of the faces, with the minute hand nearest the
  // viewer.
  SceneNode hourHand = dial.Child("HourHand").At({0, 0, -0.04f});
  hourHand.Add<SpriteRenderer>();
  SceneNode minuteHand = dial.Child("MinuteHand").At({0, 0, -0.08f}).Layer(kCast);
  minuteHand.Add<SpriteRenderer>();
  // The hand pivots at the dial's centre, so the box is shifted by half its length: it runs from 0
  // to 2.5 along the hand and turns with it.
  minuteHand.Add<BoxCollider>([](BoxCollider& c) {
    c.center = {0, kMinuteHandLength * 0.5f, 0};
    c.size = {0.5f, kMinuteHandLength, 0.1f};
  });
  // Added after both hands, because it takes their transforms.
  dial.Add<ClockHandles>([&](ClockHandles& h) {
    h.clock = clock;
    h.hourHandle.transform = hourHand->transform();
    h.minuteHandle.transform = minuteHand->transform();
  });
  ClockHandDrag* drag =
      dial.Add<ClockHandDrag>([&](ClockHandDrag& d) { d.minuteHand = minuteHand->transform(); });

  out.clock = clock;
  out.drag = drag;
  out.faceBrenna = faceBrenna;
  out.faceIsolde = faceIsolde;
  return out;
}

// Hinged on the dial's left edge; at 180 degrees its plate lies over the dial. Returns the
// lid's swing.
IntroLid BuildIntroLid(SceneNode body) {
  SceneNode lid =
      body.Child("Lid").At({-kDialRadius, 0, kLidFront}).Rotated({0, 180, 0}).Layer(kCast);
  lid.Add<MeshRenderer>();
  // The plate extends to -x from the hinge. The hinge sits at x = -3 and the 180 degree turn flips
  // the plate's centre from -3 to +3, so it lands at x = 0, right over the dial.
  lid.Add<BoxCollider>([](BoxCollider& c) {
    c.center = {-kDialRadius, 0, 0};
    c.size = {2 * kDialRadius, 2 * kDialRadius, 0.1f};
  });
  RotateLid* rotateLid = lid.Add<RotateLid>([](RotateLid& l) {
    l.closedAngle = 190;
    l.minAng = 180;
    l.maxAng = 300;
    l.speed = 8;
  });
  // The same half turn flips z, so 0.06 here lies 0.06 nearer the viewer than the plate, just
  // clear of the collider's half depth of 0.05.
  SceneNode lidText = lid.Child("LidText").At({-kDialRadius, 0, 0.06f});
  lidText.Add<Typeset>();

  return {lid, lidText, rotateLid};
}

// The winding part on top, turned by horizontal drags.
WindUpClock* BuildIntroWindUp(SceneNode body) {
  SceneNode windUp = body.Child("WindUp").At({0, kWindUpHeight, 0}).Layer(kCast);
  windUp.Add<BoxCollider>([](BoxCollider& c) { c.size = {0.8f, 0.8f, 0.8f}; });
  windUp.Add<SoundWheel>([](SoundWheel& w) {
    w.brennaSound = "intro_wind_tick";
    w.isoldeSound = "intro_wind_tick";
  });
  WindUpClock* winder = windUp.Add<WindUpClock>([](WindUpClock& w) {
    w.speed = 10;
    w.toAnchor = {0, 0, 8};
  });

  return winder;
}

}  // namespace

// `mainCamera` must not be null, as its transform is read straight away. The pose it has at this
// call fixes where the clock stands and where the camera's pan and dive go, so it must already be
// in its rest pose.
Intro* BuildIntroRoom(SceneBuilder& b, RoomShell& rooms, Camera* mainCamera,
                      PlayForestAmbience* forAmb) {
  assert(mainCamera && "the intro is seen through the main camera");
  Transform* camT = mainCamera->transform();
  Transform* camParent = camT->parent();
  const Vector3 camWorld = camT->position();
  const Vector3 forward = camT->forward();
  const Vector3 clockWorld = camWorld + forward * kClockDistance;
  // The intro camera's positions are local to the camera's parent, while the points here are
  // worked out in world space. Without a parent the two are the same.
  auto inCamParent = [&](const Vector3& world) {
    return camParent ? camParent->InverseTransformPoint(world) : world;
  };

  Intro* intro = rooms.AddRoom<Intro>(b, "Intro", false);
  SceneNode room(b, intro->gameObject());
  room->transform()->SetPosition(clockWorld);
  // Taking over the camera's rotation turns the dial square to the view and makes local z the
  // depth, which the offsets of the hands and the lid rely on.
  room->transform()->SetRotation(camT->rotation());
  // Both durations out are the dive's: it ends before the hub is shown.
  intro->fadeTiming = {2, 0.5f, 0, 2};
  intro->forAmb = forAmb;

  const IntroDial dial = BuildIntroDial(room);
  SceneNode body(b, dial.body);
  Clock* clock = dial.clock;
  const IntroLid lid = BuildIntroLid(body);
  WindUpClock* winder = BuildIntroWindUp(body);

  IntroSceneSwitch* sceneSwitch = room.Add<IntroSceneSwitch>([&](IntroSceneSwitch& s) {
    s.clock = clock;
    s.triggertime = kTriggerTime;
    s.room = intro;
  });
  // Set afterwards because the winding part is built before the switch exists.
  winder->introMan = sceneSwitch;

  SceneNode funnelNode = room.Child("Funnel");
  SpiralFunnel* funnel = funnelNode.Add<SpiralFunnel>();
  // The two strands get offsets of 0 and 180.
  funnel->spirals = {AddSpiral(funnelNode, "Spiral0", 0), AddSpiral(funnelNode, "Spiral1", 180)};
  funnel->blob = funnelNode.Child("Blob").Scaled({2, 2, 2}).Add<SpriteRenderer>();

  // The dust's renderer and the intro camera hold this one material, so what the camera changes on
  // it shows on the dust.
  auto dust = MakeMaterial("Horvik/IntroDust", "IntroDust");
  room.Child("Dust").Add<MeshRenderer>([&](MeshRenderer& r) { r.SetSharedMaterial(dust); });

  // This goes on the main camera's own object, not under the room, so the room being inactive does
  // not switch it off.
  IntroCam* cam = SceneNode(b, mainCamera->gameObject()).Add<IntroCam>([&](IntroCam& c) {
    c.bottomPos = camT->localPosition();
    c.topPos = inCamParent(camWorld + camT->up() * kPanRise);
    c.clockPos = inCamParent(clockWorld - forward * kDiveStop);
    c.pan = AnimationCurve::EaseInOut(0, 0, 1, 1);
    c.particleMat = dust;
    c.offsetShift = {0, 0.5f};
  });

  intro->clock = clock;
  intro->cam = cam;
  intro->clockLid = lid.rotateLid;
  intro->funnel = funnel;
  intro->clockBody = body->transform();
  intro->drag = dial.drag;
  intro->faceBrenna = dial.faceBrenna;
  intro->faceIsolde = dial.faceIsolde;
  intro->lid = lid.lid;
  // Two separate materials from one shader, so that each sister's lid can look different.
  intro->brenna = MakeMaterial("Horvik/Lid", "LidBrenna");
  intro->isolde = MakeMaterial("Horvik/Lid", "LidIsolde");
  intro->lidText = lid.lidText;
  return intro;
}

}  // namespace game
