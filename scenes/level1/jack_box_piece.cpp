#include "scenes/level1/jack_box_piece.h"

#include <memory>
#include <vector>

#include "effects/meshes/mesh_matrix.h"
#include "engine/animation/animated_properties.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/animation_curve.h"
#include "engine/math/mathf.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/typeset.h"
#include "interface/text/xml_text.h"
#include "levels/level1/jack_box.h"
#include "levels/level1/jack_handle.h"
#include "levels/level1/jack_in_the_box_trigger.h"
#include "levels/level1/jack_melody.h"
#include "levels/level1/lock_test.h"
#include "levels/level1/puppet_controller.h"
#include "levels/level1/ticket_box.h"
#include "levels/level1/ticket_parent.h"

namespace game {

using namespace engine;

namespace {

// The box stands in the room's common part, low and right in the house's view (the camera
// six units before it), so both sisters can open it.
constexpr Vector3 kBoxAt{2.4f, -2.0f, 1};
// The crank's axle, right of the box; its knob goes round 0.6 out.
constexpr Vector3 kAxleAt{1.0f, -0.05f, 0};
constexpr float kKnobRadius = 0.6f;
constexpr float kPinRadius = 0.35f;
// The knob rests up and right, between the top and the right pin.
constexpr float kRestDegrees = 45;
// Three passes against the clock's hands, two with them, one against again; true is a
// pass with the hands (the arm coming in from the pin's left).
const std::vector<bool> kCombination{false, false, false, true, true, false};

void RegisterDollProperties() {
  using P = PuppetController;
  AnimatedProperties::Register<P>("PuppetController", "min", &P::min);
  AnimatedProperties::Register<P>("PuppetController", "max", &P::max);
  AnimatedProperties::Register<P>("PuppetController", "time", &P::time);
  AnimatedProperties::Register<P>("PuppetController", "bend", &P::bend);
  AnimatedProperties::Register<P>("PuppetController", "angle", &P::angle);
}

AnimationCurve Keys(std::vector<Keyframe> keys) { return AnimationCurve(std::move(keys)); }

// The jump lets the squeezed spring out and bounces it up; the tap wobble bounces it twice
// and sways it, ending where the jump ended.
std::shared_ptr<AnimatorController> DollController() {
  auto jump = std::make_shared<AnimationClip>("PuppetJump");
  jump->SetCurve("", "PuppetController.min", AnimationCurve::Linear(0, 0.05f, 0.6f, 0.55f));
  jump->SetCurve("", "PuppetController.max", AnimationCurve::Linear(0, 0.05f, 0.4f, 0.95f));
  jump->SetCurve("", "PuppetController.time", AnimationCurve::Linear(0, 0, 1.2f, 1.5f));
  jump->SetCurve("", "PuppetController.bend", Keys({{0, 0}, {0.6f, 0.2f}, {1.2f, 0.12f}}));
  jump->SetCurve("", "PuppetController.angle", AnimationCurve::Constant(0, 1.2f, 0));

  auto click = std::make_shared<AnimationClip>("PuppetClick");
  click->SetCurve("", "PuppetController.min", AnimationCurve::Constant(0, 1, 0.55f));
  click->SetCurve("", "PuppetController.max", AnimationCurve::Constant(0, 1, 0.95f));
  click->SetCurve("", "PuppetController.time", AnimationCurve::Linear(0, 1.5f, 1, 3.5f));
  click->SetCurve("", "PuppetController.bend", Keys({{0, 0.12f}, {0.5f, -0.1f}, {1, 0.12f}}));
  click->SetCurve("", "PuppetController.angle", Keys({{0, 0}, {0.5f, 30}, {1, 0}}));

  auto controller = std::make_shared<AnimatorController>("JackDoll");
  controller->AddState("PuppetJumpAnim", jump);
  controller->AddState("PuppetClickAnim", click);
  return controller;
}

// Carries the ticket's anchor up out of the box with a little tilt.
std::shared_ptr<AnimatorController> TicketController() {
  auto rise = std::make_shared<AnimationClip>("TicketRise");
  rise->SetCurve("Anchor", "localPosition.y", AnimationCurve::EaseInOut(0, -0.1f, 1.5f, 1.25f));
  rise->SetCurve("Anchor", "localEulerAngles.z", AnimationCurve::EaseInOut(0, 0, 1.5f, -8));
  auto controller = std::make_shared<AnimatorController>("JackTicket");
  controller->AddState(TicketBox::kState, rise);
  return controller;
}

// Rings of eight vertices from height 0 to 1, a hand's width round.
std::shared_ptr<Mesh> SpringMesh() {
  constexpr int kRings = 9;
  constexpr int kSides = 8;
  constexpr float kRadius = 0.12f;
  auto mesh = std::make_shared<Mesh>("JackSpring");
  std::vector<Vector3> vertices;
  for (int r = 0; r < kRings; ++r) {
    const float y = static_cast<float>(r) / static_cast<float>(kRings - 1);
    for (int s = 0; s < kSides; ++s) {
      const float a = 2 * Mathf::PI * static_cast<float>(s) / kSides;
      vertices.emplace_back(Mathf::Cos(a) * kRadius, y, Mathf::Sin(a) * kRadius);
    }
  }
  std::vector<int> triangles;
  for (int r = 0; r + 1 < kRings; ++r) {
    for (int s = 0; s < kSides; ++s) {
      const int i0 = r * kSides + s;
      const int i1 = r * kSides + (s + 1) % kSides;
      triangles.insert(triangles.end(), {i0, i0 + kSides, i1, i1, i0 + kSides, i1 + kSides});
    }
  }
  mesh->SetVertices(vertices);
  mesh->SetTriangles(triangles);
  mesh->RecalculateBounds();
  return mesh;
}

Vector3 OnCircle(float degrees, float radius) {
  const float r = degrees * Mathf::Deg2Rad;
  return {Mathf::Cos(r) * radius, Mathf::Sin(r) * radius, 0};
}

void AddNote(SceneNode node, float points, const char* id) {
  node.Add<Typeset>([&](Typeset& t) {
    t.SetFontSize(points);
    t.SetAlignment(TextAlignment::Center);
  });
  node.Add<XmlText>([&](XmlText& x) { x.ID = id; });
}

}  // namespace

namespace {

// The doll stands on the box's floor; its head and tap target ride the spring's end.
void BuildJackDoll(SceneNode root, JackBox* box, MeshMatrix* flattener) {
  SceneNode doll = root.Child("Doll").At({0, -0.25f, 0});
  doll.Add<MeshFilter>([](MeshFilter& f) { f.SetSharedMesh(SpringMesh()); });
  doll.Add<MeshRenderer>();
  auto* dollAnim = doll.Add<Animator>([](Animator& a) { a.SetController(DollController()); });
  SceneNode head = doll.Child("Head");
  head.Child("Face").Scaled({0.35f, 0.35f, 1}).Add<SpriteRenderer>();
  SceneNode tap = root.Child("DollTap");
  tap.Add<SphereCollider>([](SphereCollider& s) { s.radius = 0.25f; });
  auto* puppet = doll.Add<PuppetController>([&](PuppetController& p) {
    p.meshMatrix = flattener;
    p.meshFilter = doll.get()->GetComponent<MeshFilter>();
    p.top = head.get()->transform();
    p.animator = dollAnim;
    p.clicky = tap.get()->transform();
    p.min = 0.05f;
    p.max = 0.05f;
    p.scale = 0.55f;
    p.stiffness = 0.3f;
  });
  box->jack = puppet;
}

// The crank's arm, which the pins feel, and the crank that the notch waits for.
struct JackCrank {
  SceneNode crank;
  SceneNode arm;
};

// The crank: the grab sphere spans A to B round the knob; C carries the centre back to
// the axle. Its arm (for the pins) points where the knob is.
JackCrank BuildJackCrank(SceneNode root, JackBox* box, MeshMatrix* flattener) {
  SceneNode axle = root.Child("Axle").At(kAxleAt);
  SceneNode crank = root.Child("Crank").At(kAxleAt).Rotated({0, 0, -kRestDegrees});
  SceneNode arm = crank.Child("Arm").Rotated({0, 0, 180});
  SceneNode pa = crank.Child("A").At({0, kKnobRadius - 0.15f, 0});
  SceneNode pb = crank.Child("B").At({0, kKnobRadius + 0.15f, 0});
  SceneNode pc = crank.Child("C").At({0, -0.15f, 0});
  SceneNode grip = crank.Child("Grip").At({0, kKnobRadius, 0});
  grip.Child("Knob").Scaled({0.25f, 0.25f, 1}).Add<SpriteRenderer>();
  SceneNode refPlane = root.Child("RefPlane").Rotated({-90, 0, 0});
  auto* melody = crank.Add<JackMelody>([](JackMelody& m) {
    for (int i = 0; i < 12; ++i) m.melodySounds.push_back(30.0f * static_cast<float>(i));
    m.endGap = 30;
  });
  crank.Add<JackHandle>([&](JackHandle& h) {
    h.flattener = flattener;
    h.a = pa.get()->transform();
    h.b = pb.get()->transform();
    h.c = pc.get()->transform();
    h.root = axle.get()->transform();
    h.grip = grip.get()->transform();
    h.refPlane = refPlane.get()->transform();
    h.jackBox = box;
    h.jackMel = melody;
    h.resetSpeed = 240;
    h.shadow = std::make_shared<Material>(Shader::Register("Horvik/CrankShadow"));
  });

  return {crank, arm};
}

// Four pins round the axle, each on a pivot whose up points out to it.
void BuildJackPins(SceneNode root, JackBox* box, SceneNode arm) {
  SceneNode pins = root.Child("Pins").At(kAxleAt);
  const char* names[] = {"PinRight", "PinTop", "PinLeft", "PinBottom"};
  for (int i = 0; i < 4; ++i) {
    const float degrees = 90.0f * static_cast<float>(i);
    SceneNode pivot = pins.Child(names[i]).Rotated({0, 0, degrees - 90});
    SceneNode peg = pivot.Child("Peg").At({0, kPinRadius, 0});
    peg.Child("Art").Scaled({0.06f, 0.12f, 1}).Add<SpriteRenderer>();
    peg.Add<LockTest>([&](LockTest& l) {
      l.handle = arm.get()->transform();
      l.movementRange = 0.08f;
      l.reactionRange = 0.15f;
      l.jackBox = box;
    });
  }
}

// The knob knocks into its notch when it comes back to rest.
void BuildJackNotch(SceneNode root, SceneNode crank) {
  SceneNode notch = root.Child("RestNotch").At(kAxleAt + OnCircle(kRestDegrees, kKnobRadius));
  notch.Add<BoxCollider>([](BoxCollider& c) {
    c.isTrigger = true;
    c.size = {0.2f, 0.2f, 0.4f};
  });
  SceneNode white = notch.Child("White").Inactive();
  white.Scaled({0.3f, 0.3f, 1}).Add<SpriteRenderer>();
  notch.Add<JackInTheBoxTrigger>([&](JackInTheBoxTrigger& t) {
    t.white = white.get();
    t.sound = "touch_hard_wood";
    t.handle = crank.get();
  });
}

// The ticket: its anchor rises out of the box, the ticket follows it through the
// flattener at the scale it grows to.
void BuildJackTicket(SceneNode root, JackBox* box, MeshMatrix* flattener) {
  SceneNode rise = root.Child("TicketRise");
  SceneNode anchor = rise.Child("Anchor").At({-0.1f, -0.1f, 0});
  auto* ticketAnim = rise.Add<Animator>([](Animator& a) { a.SetController(TicketController()); });
  SceneNode holder = root.Child("TicketHolder");
  holder.Add<TicketParent>([&](TicketParent& t) {
    t.mimicThis = anchor.get()->transform();
    t.meshMatrix = flattener;
  });
  SceneNode ticket = holder.Child("Ticket").Scaled(Vector3::one * TicketBox::kEndScale);
  ticket.Child("Card").Scaled({0.05f, 0.022f, 1}).Add<SpriteRenderer>([](SpriteRenderer& s) {
    s.color = Color(0.95f, 0.88f, 0.7f, 1);
  });
  AddNote(ticket.Child("Print").At({0, 0, -0.001f}), 0.06f, "Level1_House_JackTicket");
  box->ticketBox = rise.Add<TicketBox>([&](TicketBox& t) {
    t.animator = ticketAnim;
    t.ticket = ticket.get();
  });
}

}  // namespace

void BuildJackBoxPiece(SceneBuilder& b, const RoomFurnishing& house) {
  RegisterDollProperties();
  GameObject* roomObject = house.room ? house.room->gameObject() : nullptr;

  SceneNode root = b.Object("JackBox", roomObject).At(kBoxAt);
  JackBox* box = root.Add<JackBox>([](JackBox& j) { j.combination = kCombination; });
  // Woken first of the box's parts: the crank measures itself through it when it wakes.
  MeshMatrix* flattener = root.Child("Flattener").Add<MeshMatrix>([](MeshMatrix& m) {
    m.scale = {1, 1, 0.6f};
  });

  root.Child("Body").Scaled({1.2f, 0.7f, 1}).Add<SpriteRenderer>([](SpriteRenderer& s) {
    s.color = Color(0.55f, 0.3f, 0.2f, 1);
  });
  SceneNode lid = root.Child("Lid").At({0, 0.35f, 0});
  lid.Child("Board").Scaled({1.2f, 0.08f, 1}).Add<SpriteRenderer>();
  box->lid = lid.get()->transform();

  BuildJackDoll(root, box, flattener);
  const JackCrank crank = BuildJackCrank(root, box, flattener);
  BuildJackPins(root, box, crank.arm);
  BuildJackNotch(root, crank.crank);
  BuildJackTicket(root, box, flattener);

  // The combination is written on two notes on the wall above the box, one in each
  // sister's house: the first sister reads how it begins, the second how it ends.
  for (bool brenna : {true, false}) {
    GameObject* side = house.Of(brenna);
    if (!side) continue;
    AddNote(b.Object("JackNote", side).At(kBoxAt + Vector3(0, 1.9f, 0.2f)), 2.2f,
            brenna ? "Level1_House_JackNote_B" : "Level1_House_JackNote_I");
  }
}

}  // namespace game
