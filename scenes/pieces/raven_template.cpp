/*
 * Draws the raven's sprites in code, assembles them into a jointed rig and registers it as a
 * template, beside a template for a small speck. RegisterRavenTemplate ties animated property
 * names to fields, hands over the two build functions and publishes the sample sprites and the
 * material. BuildRaven hangs the parts below a rig object whose animator plays clips that address
 * them by path, so the object names in the builders and the paths in the clips must agree. The art
 * and the controllers are function-local statics, made on first use and shared by every raven.
 */
#include "scenes/pieces/raven_template.h"

#include <string>
#include <vector>

#include "effects/raven/legs.h"
#include "effects/raven/raven.h"
#include "effects/raven/raven_anim.h"
#include "effects/raven/raven_beak.h"
#include "effects/raven/raven_eyes.h"
#include "effects/raven/raven_fingers.h"
#include "effects/raven/raven_head.h"
#include "effects/raven/raven_head_lean.h"
#include "effects/raven/raven_leg.h"
#include "effects/raven/raven_leg_feathers.h"
#include "effects/raven/raven_sample_sprites.h"
#include "effects/raven/raven_tail.h"
#include "effects/raven/raven_throat.h"
#include "effects/raven/raven_wing.h"
#include "effects/sorting/sprite_sort_help.h"
#include "effects/trees/face_center.h"
#include "engine/animation/animated_properties.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/animation_curve.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/physics/box_collider.h"
#include "engine/puppet/puppet_global_control.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture2d.h"
#include "engine/resources/resources.h"
#include "scenes/support/scene_builder.h"

namespace game {

using namespace engine;

namespace {

// Turns pixel sizes into world units: the 64 by 40 body is 2 units long and 1.25 high.
constexpr float kPixelsPerUnit = 32;

// A readable texture: an ellipse of one colour on clear, with a lighter band across its
// upper third, so that sampling shows more than one colour per sprite.
std::shared_ptr<Sprite> MakeSprite(const std::string& name, int w, int h, Color color,
                                   Vector2 pivot = {0.5f, 0.5f}) {
  auto texture = std::make_shared<Texture2D>(w, h, name);
  const Color band = Color::Lerp(color, Color::white, 0.3f);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Pixel centres mapped to -1..1 across the sprite. In a 4 by 4 sprite the corners lie at
      // 0.75, 0.75, and 0.5625 + 0.5625 is over 1, so they stay clear.
      const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(w) * 2 - 1;
      const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(h) * 2 - 1;
      const bool inside = u * u + v * v <= 1;
      texture->SetPixel(x, y, inside ? (v > 0.33f ? band : color) : Color::clear);
    }
  }
  std::shared_ptr<Sprite> sprite = Sprite::Create(
      texture, Rect(0, 0, static_cast<float>(w), static_cast<float>(h)), pivot, kPixelsPerUnit);
  sprite->name = name;
  return sprite;
}

// Makes a new material on each call, even for a name used before; callers that want to share one
// must keep it.
std::shared_ptr<Material> NamedMaterial(std::string name) {
  auto m = std::make_shared<Material>(Shader::Register("Horvik/RavenSprite"));
  m->name = std::move(name);
  return m;
}

// The art that all ravens share. The samples' source and sample lists run in parallel: entry i of
// one is the readable copy of entry i of the other.
struct Art {
  std::vector<std::shared_ptr<Sprite>> shown;  // every sprite the raven's renderers show
  std::shared_ptr<RavenSampleSprites> samples = std::make_shared<RavenSampleSprites>();
  std::shared_ptr<Material> material = NamedMaterial("RavenMaterial");
  std::shared_ptr<Sprite> speck;

  // Draws a sprite, records it as shown and stores its sample in the same step, which keeps the
  // two sample lists equally long. A sprite made with MakeSprite directly stays out of them.
  std::shared_ptr<Sprite> Add(const std::string& name, int w, int h, Color color,
                              Vector2 pivot = {0.5f, 0.5f}) {
    std::shared_ptr<Sprite> s = MakeSprite(name, w, h, color, pivot);
    shown.push_back(s);
    // The readable copy: the same pixels, a texture of its own.
    auto copy = std::make_shared<Texture2D>(w, h, name + "_sample");
    copy->SetPixels(s->texture()->GetPixels());
    // The same rectangle, pivot and scale as the shown sprite, so a point on one matches the same
    // point on the other.
    std::shared_ptr<Sprite> sample = Sprite::Create(copy, s->textureRect(), pivot, kPixelsPerUnit);
    sample->name = name + "_sample";
    samples->source.push_back(s);
    samples->sample.push_back(sample);
    return s;
  }
};

const Color kFeather{0.08f, 0.08f, 0.12f, 1};
const Color kWingFeather{0.12f, 0.1f, 0.16f, 1};
const Color kBeakGrey{0.35f, 0.33f, 0.3f, 1};
const Color kEye{0.85f, 0.7f, 0.2f, 1};

// Built once, on the first call. Sprites() calls this during its own set-up, so nothing in here
// may call Sprites(): it would re-enter a static that is still being initialised.
Art& TheArt() {
  static Art art = [] {
    Art a;
    a.material->SetColor("_Ambient", Color(0.9f, 0.9f, 1.0f, 1));
    a.material->SetFloat("_Brightening", 1.5f);
    a.speck = MakeSprite("raven_speck", 4, 4, Color::white);
    return a;
  }();
  return art;
}

struct RigArt {
  std::shared_ptr<Sprite> body, neck, head, eyeOpen, eyeClosed, upperBeak, lowerBeak, innerBeak,
      throat, tail, upperLeg, lowerLeg, foot, legFeathers, wingSegment, finger, covert, bone,
      handle;
};

// Draws the whole set on the first call and fills the shared samples as a side effect, since each
// Add also stores a copy. Later calls return the same sprites, so several ravens add no further
// samples.
RigArt& Sprites() {
  static RigArt s = [] {
    Art& a = TheArt();
    RigArt r;
    r.body = a.Add("raven_body", 64, 40, kFeather);
    r.neck = a.Add("raven_neck", 24, 32, kFeather);
    r.head = a.Add("raven_head", 32, 28, kFeather);
    r.eyeOpen = a.Add("raven_eye_open", 6, 6, kEye);
    r.eyeClosed = a.Add("raven_eye_closed", 6, 3, kFeather);
    // Pivot at the middle of the left edge, so the beak turns about its root rather than its
    // centre. The tail and wing feathers below do the same, while the throat and leg feathers hang
    // from their top edge.
    r.upperBeak = a.Add("raven_beak_upper", 24, 8, kBeakGrey, {0, 0.5f});
    r.lowerBeak = a.Add("raven_beak_lower", 20, 6, kBeakGrey, {0, 0.5f});
    r.innerBeak = a.Add("raven_beak_inner", 14, 4, Color(0.5f, 0.15f, 0.15f, 1), {0, 0.5f});
    r.throat = a.Add("raven_throat_feather", 10, 16, kFeather, {0.5f, 1});
    r.tail = a.Add("raven_tail_feather", 40, 10, kWingFeather, {0, 0.5f});
    r.upperLeg = a.Add("raven_leg_upper", 6, 20, kBeakGrey);
    r.lowerLeg = a.Add("raven_leg_lower", 4, 20, kBeakGrey);
    r.foot = a.Add("raven_foot", 14, 4, kBeakGrey, {0.3f, 0.5f});
    r.legFeathers = a.Add("raven_leg_feathers", 14, 16, kFeather, {0.5f, 1});
    r.wingSegment = a.Add("raven_wing_segment", 40, 18, kWingFeather, {0, 0.5f});
    r.finger = a.Add("raven_wing_finger", 36, 6, kWingFeather, {0, 0.5f});
    r.covert = a.Add("raven_wing_covert", 24, 10, kWingFeather, {0, 0.5f});
    // Rig markers: never sampled into specks.
    r.bone = MakeSprite("raven_Bone_marker", 4, 4, Color::white);
    r.handle = MakeSprite("raven_handle", 4, 4, Color::white);
    return r;
  }();
  return s;
}

// A curve that holds one value for the given time, used to pin a property for the whole of a clip.
AnimationCurve Flat(float value, float seconds = 1) {
  return AnimationCurve::Constant(0, seconds, value);
}

// Goes from one value to the other at half time and back. As it ends where it began, a looping
// clip repeats without a jump.
AnimationCurve Wave(float from, float to, float seconds) {
  return AnimationCurve({Keyframe(0, from), Keyframe(seconds * 0.5f, to), Keyframe(seconds, from)});
}

// Paths from the rig object, which carries the animator, down to the wings that BuildWing names.
constexpr const char* kLeftWing = "Body/Wings/LeftWing";
constexpr const char* kRightWing = "Body/Wings/RightWing";

// Keys both wings alike. The curves set fields of Raven_Wing, not transforms; the wing's segments
// are posed by the wing's own animator.
void KeyWings(AnimationClip& clip, float open, float flap, float seconds, bool flapping) {
  for (const char* wing : {kLeftWing, kRightWing}) {
    clip.SetCurve(wing, "Raven_Wing.open", Flat(open, seconds));
    clip.SetCurve(wing, "Raven_Wing.flap", Flat(flap, seconds));
    // Runs from 0 to 1 once per clip, so a flapping clip of 0.5 seconds gives two cycles a second.
    // A perched wing stays at 0.
    clip.SetCurve(wing, "Raven_Wing.time",
                  flapping ? AnimationCurve::Linear(0, 0, seconds, 1) : Flat(0, seconds));
  }
}

// Makes one whole-body clip. Neck, head and tail angles are in degrees; feetY is measured from the
// body, so it moves along with bodyY. Body and neck get a small wave on top of the given pose:
// with neck 0 the neck goes to 3 degrees and back.
std::shared_ptr<AnimationClip> Clip(std::string name, float seconds, float neck, float head,
                                    float feetY, float bodyY, float open, float flap,
                                    bool flapping) {
  auto clip = std::make_shared<AnimationClip>(std::move(name));
  clip->SetCurve("Body", "localPosition.y", Wave(bodyY, bodyY + 0.03f, seconds));
  clip->SetCurve("Body/Neck", "localEulerAngles.z", Wave(neck, neck + 3, seconds));
  clip->SetCurve("Body/Neck/Head", "localEulerAngles.z", Flat(head, seconds));
  clip->SetCurve("Body/TailBase", "localEulerAngles.z", Wave(0, flapping ? 8.0f : 3.0f, seconds));
  clip->SetCurve("Body/Feet", "localPosition.y", Flat(feetY, seconds));
  KeyWings(*clip, open, flap, seconds, flapping);
  // Every curve above ends at this same time, so the loop turns over just as the curves do.
  clip->SetLength(seconds);
  return clip;
}

// One controller for all ravens, with perching on layer 0 and flying on layer 1. The layers must
// be added in this order, because the states name them by index.
std::shared_ptr<AnimatorController> RigController() {
  static std::shared_ptr<AnimatorController> controller = [] {
    auto c = std::make_shared<AnimatorController>("Raven");
    c->AddFloat("Landing");
    c->AddFloat("Picking");
    c->AddLayer("Base");
    AnimatorState& perch = c->AddState("Perch", nullptr, 0);
    perch.loop = true;
    // Picking 0 gives the idle pose; 1 bends the neck to -35 degrees and the head to -20 and
    // lowers the body by 0.1. Both clips last 2 seconds, so they stay in step while blended.
    perch.blendTree = BlendTree1D{"Picking",
                                  {{Clip("Idle", 2, 0, 0, -1.2f, 0, 0, 0, false), 0},
                                   {Clip("Pick", 2, -35, -20, -1.2f, -0.1f, 0, 0, false), 1}}};
    c->AddLayer("Flying", 0);
    AnimatorState& fly = c->AddState("Fly", nullptr, 1);
    fly.loop = true;
    // Landing 0 is full flight with the feet drawn up to -0.8; 1 stretches them down to -1.35 and
    // cuts the flap from 1 to 0.3, with the wings still open.
    fly.blendTree = BlendTree1D{"Landing",
                                {{Clip("Flap", 0.5f, 10, 5, -0.8f, 0.1f, 1, 1, true), 0},
                                 {Clip("Land", 0.5f, 0, 0, -1.35f, 0, 1, 0.3f, true), 1}}};
    return c;
  }();
  return controller;
}

// The controller of a single wing, shared by left and right. Its paths start at the wing object,
// unlike the rig's, which start above the body.
std::shared_ptr<AnimatorController> WingController() {
  static std::shared_ptr<AnimatorController> controller = [] {
    // A still pose made of three joint angles, each relative to the segment before it.
    auto pose = [](std::string name, float a, float b, float c) {
      auto clip = std::make_shared<AnimationClip>(std::move(name));
      clip->SetCurve("Shoulder/Seg0", "localEulerAngles.z", Flat(a));
      clip->SetCurve("Shoulder/Seg0/Seg1", "localEulerAngles.z", Flat(b));
      clip->SetCurve("Shoulder/Seg0/Seg1/Seg2", "localEulerAngles.z", Flat(c));
      return clip;
    };
    auto c = std::make_shared<AnimatorController>("RavenWing");
    c->AddFloat("UnFold");
    AnimatorState& fold = c->AddState("Fold", nullptr);
    fold.loop = true;
    // The angles add up along the chain. Folded, the segments point to 160, 10 and 150 degrees,
    // doubling back on each other; open, they point to 10, 5 and 10, nearly a straight line.
    fold.blendTree =
        BlendTree1D{"UnFold", {{pose("Folded", 160, -150, 140), 0}, {pose("Open", 10, -5, 5), 1}}};
    return c;
  }();
  return controller;
}

// Gives a node its sprite, sorting order and the common raven material. Returning the renderer
// lets callers keep it or switch it off.
SpriteRenderer* Show(SceneNode& n, const std::shared_ptr<Sprite>& sprite, int order) {
  return n.Add<SpriteRenderer>([&](SpriteRenderer& sr) {
    sr.sprite = sprite;
    sr.SetSortingOrder(order);
    sr.SetSharedMaterial(TheArt().material);
  });
}

// A wing sprite carries its sort helper on its own object.
void WingSprite(SceneNode& n, const std::shared_ptr<Sprite>& sprite, int order) {
  Show(n, sprite, order);
  n.Add<SpriteSortHelp>([](SpriteSortHelp& h) { h.orderOffset = 1; });
}

// Builds a wing as a chain, shoulder to three segments to hand, so turning one joint carries
// everything beyond it. The hand holds the fingers, coverts and extra feather, and Raven_Wing is
// added last, as it needs the finished parts.
GameObject* BuildWing(SceneBuilder& b, GameObject* wings, bool left) {
  RigArt& art = Sprites();
  // Sorting orders run from 20 for the first segment to 32 for the extra feather, above the body
  // at 10 and the head parts, which end at 14.
  const int base = 20;
  SceneNode wing =
      b.Object(left ? "LeftWing" : "RightWing", wings).At({left ? 0.1f : -0.1f, 0.2f, 0});
  SceneNode shoulder = wing.Child("Shoulder");
  SceneNode seg0 = shoulder.Child("Seg0");
  WingSprite(seg0, art.wingSegment, base);
  // A segment sprite is 40 pixels or 1.25 units long, so a joint at 1.2 leaves a small overlap and
  // no gap.
  SceneNode seg1 = seg0.Child("Seg1").At({1.2f, 0, 0});
  WingSprite(seg1, art.wingSegment, base + 1);
  SceneNode seg2 = seg1.Child("Seg2").At({1.2f, 0, 0});
  WingSprite(seg2, art.wingSegment, base + 2);
  SceneNode hand = seg2.Child("Hand").At({1.1f, 0, 0});
  auto* fingers = hand.Add<Raven_Fingers>([](Raven_Fingers& f) {
    f.spreadAmount = 12;
    f.extraA = {0.2f, 0};
    f.extraB = {0.5f, 0.2f};
  });
  for (int i = 0; i < 4; ++i) {
    SceneNode finger = hand.Child("Finger" + std::to_string(i));
    WingSprite(finger, art.finger, base + 3 + i);
    fingers->fingers.emplace_back(finger->transform());
  }
  for (int i = 0; i < 3; ++i) {
    SceneNode covert =
        hand.Child("Covert" + std::to_string(i)).At({-0.3f * static_cast<float>(i), 0.1f, 0});
    WingSprite(covert, art.covert, base + 8 + i);
    fingers->feathers.emplace_back(covert->transform());
    // One closed angle for each covert, in the same order as feathers: -20, -30 and -40 degrees.
    // Add or remove both together.
    fingers->closedAngles.push_back(-20.0f - 10.0f * static_cast<float>(i));
  }
  SceneNode extra = hand.Child("ExtraFeather");
  WingSprite(extra, art.covert, base + 12);
  fingers->extraFeather = extra->transform();
  Animator* animator = wing.Add<Animator>([](Animator& a) { a.SetController(WingController()); });
  wing.Add<Raven_Wing>([&](Raven_Wing& w) {
    w.left = left;
    w.animator = animator;
    // Listed from the shoulder outward.
    for (GameObject* seg : {seg0.get(), seg1.get(), seg2.get()}) {
      w.parts.push_back({seg->transform(), 25, 0.6f});
    }
    w.fingers = fingers;
    w.shoulder = shoulder->transform();
    w.closedShoulder = {0, 0};
    w.openShoulder = {0.1f, 0.25f};
    w.defaultSprite = TheArt().material;
    // A fresh material for each wing, so changing it on one wing leaves the other alone, unlike
    // defaultSprite, which is shared.
    w.backWingMat = NamedMaterial("RavenBackWing");
  });
  return wing;
}

// Builds one leg and fills leg and footAim for the caller, which passes them on to Legs. The upper
// and lower leg hang side by side from the body, not from each other, so neither follows the other
// by itself; the hip and foot points mark the leg's two ends.
void BuildLeg(SceneBuilder& b, GameObject* body, GameObject* hip, GameObject* feet,
              Legs::LegTransforms& leg, Transform*& footAim, bool left) {
  RigArt& art = Sprites();
  const float side = left ? 0.15f : -0.15f;
  const std::string prefix = left ? "Left" : "Right";
  SceneNode hipPoint = b.Object(prefix + "HipPoint", hip).At({side, 0, 0});
  SceneNode footPoint = b.Object(prefix + "FootPoint", feet).At({side, 0, 0});
  SceneNode upper = b.Object(prefix + "UpperLeg", body).Scaled({1, 1, 0.65f});
  // The left leg is sorted in front of the right one, 9 against 7, and both lie behind the body at
  // 10.
  Show(upper, art.upperLeg, left ? 9 : 7);
  SceneNode lower = b.Object(prefix + "LowerLeg", body).Scaled({1, 1, 0.65f});
  Show(lower, art.lowerLeg, left ? 9 : 7);
  SceneNode feathers = upper.Child(prefix + "LegFeathers");
  Show(feathers, art.legFeathers, left ? 10 : 8);
  // A different offset for each leg, so that their feathers do not move in unison.
  feathers.Add<Raven_LegFeathers>([left](Raven_LegFeathers& f) { f.animOffset = left ? 0 : 1.7f; });
  // The foot hangs from the foot point and so rises and sinks with Feet, whose height the clips
  // key.
  SceneNode aim = footPoint.Child(prefix + "FootAim");
  Show(aim, art.foot, left ? 9 : 7);
  leg.upperLeg = upper->transform();
  leg.lowerLeg = lower->transform();
  leg.hipPoint = hipPoint->transform();
  leg.footPoint = footPoint->transform();
  leg.left = left;
  footAim = aim->transform();
  b.Object(prefix + "Leg", body).Add<Raven_Leg>([&](Raven_Leg& l) {
    l.upper = upper->transform();
    l.lower = lower->transform();
    l.foot = aim->transform();
  });
}

// The head on the neck: its lean, the blinking eyes, the beak and the throat's feathers.
// Returns the head and the beak, which the rig's head turn and the raven use.
struct RavenHead {
  GameObject* head = nullptr;
  Raven_Beak* beak = nullptr;
};

RavenHead BuildRavenHead(SceneNode neck, RigArt& art) {
  SceneNode head = neck.Child("Head").At({0.2f, 0.5f, 0});
  Show(head, art.head, 12);
  SceneNode headTop = head.Child("HeadTop").At({0, 0.2f, 0});
  SceneNode headBottom = head.Child("HeadBottom").At({0, -0.2f, 0});
  SceneNode inner = head.Child("InnerBeak").At({0.4f, -0.05f, 0});
  Show(inner, art.innerBeak, 12);
  // Made before the eyes, which take a pointer to it.
  auto* lean = head.Add<Raven_HeadLean>([&](Raven_HeadLean& l) {
    l.posTransforms.push_back({headTop->transform(), 0.05f, 0});
    l.posTransforms.push_back({headBottom->transform(), -0.05f, 0.5f});
    l.angleMulti = 1;
    l.innerBeak = inner->transform();
    l.innerAngle = 10;
  });
  SceneNode eyes = head.Child("Eyes").At({0.15f, 0.1f, 0});
  SceneNode eyeOpen = eyes.Child("EyeOpen");
  // Both eye sprites share one place and sorting order; Raven_Eyes gets both renderers to blink
  // with.
  SpriteRenderer* openEye = Show(eyeOpen, art.eyeOpen, 14);
  SceneNode eyeClosed = eyes.Child("EyeClosed");
  SpriteRenderer* closedEye = Show(eyeClosed, art.eyeClosed, 14);
  eyes.Add<Raven_Eyes>([&](Raven_Eyes& e) {
    e.open = openEye;
    e.closed = closedEye;
    e.blinkTiming = {2.5f, 0.12f};
    e.randomness = 0.4f;
    e.lean = lean;
    e.animSpeed = 3;
  });
  SceneNode beak = head.Child("Beak").At({0.45f, 0, 0});
  SceneNode upperBeak = beak.Child("UpperBeak");
  SpriteRenderer* upperSprite = Show(upperBeak, art.upperBeak, 13);
  SceneNode beakControl = beak.Child("BeakControl").At({0, -0.08f, 0});
  Show(beakControl, art.lowerBeak, 13);
  auto* beakPart = beak.Add<Raven_Beak>([&](Raven_Beak& rb) {
    rb.animPose.headAngle = -8;
    rb.animPose.neckAngle = 6;
    rb.maxBeakRot = 25;  // the throat reads the opening as a turn of 0 to 40 degrees
    rb.beakControll = beakControl->transform();
    rb.crawAnim = AnimationCurve::EaseInOut(0, 0, 1, 1);
    rb.beakSprite = upperSprite;
  });
  // Hangs from the neck, so turning the head does not carry it along; it is given the head and the
  // lower beak to read instead.
  SceneNode throat = neck.Child("Throat").At({0.1f, -0.1f, 0});
  throat.Add<Raven_Throat>([&](Raven_Throat& t) {
    t.head = head->transform();
    t.beakControll = beakControl->transform();
    t.maxAngle = 30;
    t.downMulti = 0.5f;
    for (int i = 0; i < 3; ++i) {
      SceneNode f = throat.Child("ThroatFeather" + std::to_string(i))
                        .At({0.05f * static_cast<float>(i), 0, 0});
      Show(f, art.throat, 11);
      // Each feather further along gets a wider range, ending at 15, 25 and 35 degrees.
      t.feathers.push_back({f->transform(), {0, 15.0f + 10.0f * static_cast<float>(i)}});
    }
  });
  return {head, beakPart};
}

// The tail feathers, which follow their base with a lag.
void BuildRavenTail(SceneNode body, RigArt& art) {
  // Near the body's rear end: the body reaches from -1 to 1, with the neck at 0.8. The clips swing
  // this object by name.
  SceneNode tailBase = body.Child("TailBase").At({-0.9f, 0.1f, 0});
  SceneNode tails = tailBase.Child("Tails");
  tails.Add<Raven_Tail>([&](Raven_Tail& t) {
    t.mimicThis = tailBase->transform();
    t.speed = 2;
    t.range = 2;
    for (int i = 0; i < 3; ++i) {
      // The feather sprites extend along +x from their pivot, so about 180 degrees makes them
      // point backwards; 5 degrees more for each one fans them out.
      SceneNode f = tails.Child("Tail" + std::to_string(i))
                        .Rotated({0, 0, 180.0f + 5.0f * static_cast<float>(i)});
      Show(f, art.tail, 9);
      t.tails.emplace_back(f->transform());
    }
  });
}

// The wings and the legs; returns the wings, which the raven opens and folds.
GameObject* BuildRavenLimbs(SceneBuilder& b, SceneNode body) {
  SceneNode hip = body.Child("Hip").At({0, -0.3f, 0});
  // Starts at the height of the perching clips, -1.2, which key this object by its path.
  SceneNode feet = body.Child("Feet").At({0, -1.2f, 0});
  SceneNode wings = body.Child("Wings");
  BuildWing(b, wings, true);
  BuildWing(b, wings, false);
  Legs::LegTransforms leftLeg, rightLeg;
  Transform* leftAim = nullptr;
  Transform* rightAim = nullptr;
  BuildLeg(b, body, hip, feet, leftLeg, leftAim, true);
  BuildLeg(b, body, hip, feet, rightLeg, rightAim, false);
  // Legs copies the two structs, so both BuildLeg calls must have filled them first.
  body.Add<Legs>([&](Legs& legs) {
    legs.left = leftLeg;
    legs.right = rightLeg;
    legs.hip = hip->transform();
    legs.feet = feet->transform();
    legs.leftFootAim = leftAim;
    legs.rightFootAim = rightAim;
  });

  return wings;
}

// The template's build function: makes a complete raven with its own scene builder and returns the
// root. Taps and facing belong to the root, while animation and behaviour sit on the rig below it,
// so the clips' paths begin at Body.
GameObject* BuildRaven() {
  RigArt& art = Sprites();
  SceneBuilder b;
  SceneNode root = b.Object(kRavenTemplate).Layer("CastOrder0");
  root.Add<BoxCollider>([](BoxCollider& c) {
    c.size = {3, 3, 1};
    c.center = {0, 0.3f, 0};
  });
  // Keeps the raven turned to the hub's axis wherever it flies or perches.
  root.Add<FaceCenter>();
  SceneNode rig = root.Child("Rig");
  auto* puppet = rig.Add<PuppetGlobalControl>();
  Animator* animator = rig.Add<Animator>([](Animator& a) { a.SetController(RigController()); });

  SceneNode handle = rig.Child("CTRL_Body");
  // The handle and the bone marker keep their sprites, but their renderers are switched off, so
  // they are not drawn.
  Show(handle, art.handle, 0)->SetEnabled(false);

  SceneNode body = rig.Child("Body");
  Show(body, art.body, 10);
  SceneNode boneMarker = body.Child("BodyBone");
  Show(boneMarker, art.bone, 0)->SetEnabled(false);

  SceneNode neck = body.Child("Neck").At({0.8f, 0.4f, 0});
  Show(neck, art.neck, 11);
  const RavenHead head = BuildRavenHead(neck, art);
  // Added once the head exists, because it turns both the head and the neck.
  rig.Add<Raven_Head>([&](Raven_Head& h) {
    h.head = head.head->transform();
    h.neck = neck->transform();
  });

  BuildRavenTail(body, art);
  GameObject* wings = BuildRavenLimbs(b, body);
  rig.Add<RavenAnim>([&](RavenAnim& a) { a.animator = animator; });
  // Comes last on the rig, when the wings, the puppet control and the beak it refers to have all
  // been made.
  rig.Add<Raven>([&](Raven& r) {
    r.wings = wings;
    r.puppetControll = puppet;
    r.beak = head.beak;
  });
  return root;
}

// Builds the speck: a single white sprite. It does not go through Show, so it is not given the
// raven material.
GameObject* BuildSpeck() {
  SceneBuilder b;
  SceneNode speck = b.Object(kSpeckTemplate);
  speck.Add<SpriteRenderer>([](SpriteRenderer& sr) { sr.sprite = TheArt().speck; });
  return speck;
}

}  // namespace

// Calls Sprites() first, because only that fills the samples; without it the asset would be empty
// until some raven had been built.
std::shared_ptr<RavenSampleSprites> RavenSampleSpritesAsset() {
  Sprites();
  return TheArt().samples;
}

// The very instance the raven's renderers share, so a change to it shows on all of them at once.
std::shared_ptr<Material> RavenMaterial() { return TheArt().material; }

// Property names here must match the ones the clips key, such as "Raven_Wing.open": a clip knows
// the field only by its text name.
void RegisterRavenTemplate() {
  AnimatedProperties::Register<Raven_Wing>("Raven_Wing", "open", &Raven_Wing::open);
  AnimatedProperties::Register<Raven_Wing>("Raven_Wing", "turn", &Raven_Wing::turn);
  AnimatedProperties::Register<Raven_Wing>("Raven_Wing", "flap", &Raven_Wing::flap);
  AnimatedProperties::Register<Raven_Wing>("Raven_Wing", "time", &Raven_Wing::time);
  AnimatedProperties::Register<Raven_Head>("Raven_Head", "headAngle", &Raven_Head::headAngle);
  AnimatedProperties::Register<Raven_HeadLean>("Raven_HeadLean", "angle", &Raven_HeadLean::angle);
  AnimatedProperties::Register<Raven_Beak>("Raven_Beak", "lerp", &Raven_Beak::lerp);
  // Passes the functions themselves, not finished objects.
  Engine::RegisterTemplate(kRavenTemplate, BuildRaven);
  Engine::RegisterTemplate(kSpeckTemplate, BuildSpeck);
  // Unlike the templates, the assets are made right here: this call draws the full sprite set, so
  // the first raven built later finds its art ready.
  Resources::Register<RavenSampleSprites>(kRavenSampleSprites, RavenSampleSpritesAsset());
  Resources::Register<Material>(kRavenMaterial, RavenMaterial());
}

}  // namespace game
