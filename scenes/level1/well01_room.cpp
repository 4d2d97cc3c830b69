#include "scenes/level1/well01_room.h"

#include <memory>
#include <string>

#include "effects/motion/play_pause.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/math/rect.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture2d.h"
#include "framework/sound/play_forest_ambience.h"
#include "levels/level1/animate_lights_well.h"
#include "levels/level1/click_well_button.h"
#include "levels/level1/click_well_lid.h"
#include "levels/level1/enter_trigger.h"
#include "levels/level1/get_ticket_key.h"
#include "levels/level1/lever_trigger.h"
#include "levels/level1/machine_listener.h"
#include "levels/level1/machine_trigger.h"
#include "levels/level1/play_animation.h"
#include "levels/level1/pyramid_prepare.h"
#include "levels/level1/well01.h"
#include "levels/level1/well_bubbles.h"
#include "levels/level1/well_lid_trigger.h"
#include "puzzles/drag_horizontal.h"
#include "puzzles/rotate_lever.h"
#include "scenes/pieces/lever_piece.h"
#include "scenes/support/level_rig.h"

namespace game {

using namespace engine;

namespace {

constexpr float kPlane = 24;         // world z of the machine's front
constexpr float kFaceRadius = 0.8f;  // a pyramid's faces from its axis
constexpr float kPyramidY = 2;
constexpr float kButtonY = -0.3f;
// The lever, and the lid that hides it until it is slid aside.
constexpr Vector3 kLeverPivot{6.5f, -2.5f, kPlane};
constexpr float kLeverReach = 1.2f;  // pivot to tip
constexpr float kLeverDown = -45;    // degrees: the pulled end of its range
constexpr float kLidZ = kPlane - 0.7f;
constexpr float kLidMinX = 3.5f;

std::shared_ptr<Sprite> SymbolSprite(const std::string& name) {
  auto texture = std::make_shared<Texture2D>(64, 64, "well_symbol_" + name);
  std::shared_ptr<Sprite> sprite = Sprite::Create(texture, Rect(0, 0, 64, 64));
  sprite->name = texture->name;
  return sprite;
}

SceneNode Sprited(SceneNode node, const std::string& symbol) {
  node.Add<SpriteRenderer>([&](SpriteRenderer& s) { s.sprite = SymbolSprite(symbol); });
  return node;
}

// Only the tagged parts and the triggers meet: none of it is in the input's casts.
SceneNode Sensor(SceneNode node, Vector3 size, bool trigger) {
  node.Layer("Ignore Raycast").Add<BoxCollider>([&](BoxCollider& c) {
    c.size = size;
    c.isTrigger = trigger;
  });
  return node;
}

// A one-second idle loop that a trigger sends once through a second state.
std::shared_ptr<AnimatorController> TriggeredController(const char* name, const char* trigger,
                                                        const char* idle, const char* run) {
  auto idleClip = std::make_shared<AnimationClip>(idle);
  idleClip->SetLength(1);
  auto runClip = std::make_shared<AnimationClip>(run);
  runClip->SetLength(0.4f);
  auto controller = std::make_shared<AnimatorController>(name);
  controller->AddTrigger(trigger);
  AnimatorState& rest = controller->AddState(idle, idleClip);
  rest.loop = true;
  rest.transitions.push_back({run, {{AnimatorConditionMode::If, trigger, 0}}});
  AnimatorState& once = controller->AddState(run, runClip);
  AnimatorTransition back;
  back.destination = idle;
  back.hasExitTime = true;
  once.transitions.push_back(back);
  return controller;
}

}  // namespace

const std::array<WellPyramid, 3>& WellPyramids() {
  static const std::array<WellPyramid, 3> pyramids{{
      {{"shell", "anchor", "fish", "star", "wave", "crown"}, 0, 2, -3},
      {{"star", "wave", "crown", "anchor", "shell", "fish"}, 3, 4, 0},
      {{"crown", "fish", "anchor", "wave", "star", "shell"}, 1, 4, 3},
  }};
  return pyramids;
}

namespace {

// The bubbles and the lights over the machine, which the machine's states drive.
void BuildWellAmbience(SceneBuilder& b, GameObject* room) {
  SceneNode bubbles = b.Object("WellBubbles", room).At({0, 0, kPlane - 1});
  bubbles.Add<ParticleSystem>();
  PlayPause* emission = bubbles.Add<PlayPause>([&](PlayPause& p) { p.bubbles = bubbles.get(); });
  bubbles.Add<WellBubbles>([&](WellBubbles& w) {
    w.bubbles = bubbles.get();
    w.playPause = emission;
  });

  SceneNode lights = b.Object("WellLights", room).At({0, 5, kPlane + 1});
  Animator* lightAnim = lights.Add<Animator>([](Animator& a) {
    a.SetController(TriggeredController("WellLights", "isClosing", "Glow", "Closing"));
  });
  lights.Add<AnimateLightsWell>([&](AnimateLightsWell& a) { a.anim = lightAnim; });
}

// What the pyramids' buttons and the symbol triggers hand to the machine.
struct WellPyramidParts {
  std::array<GameObject*, 3> buttons{}, pressed{}, shutters{}, triggers{};
};

// A button under a pyramid: its shutters slide open from their anchors when pressed.
void BuildWellButton(SceneBuilder& b, GameObject* room, int i, GameObject* pyramid,
                     GameObject* gears, WellPyramidParts& parts) {
  const WellPyramid& p = WellPyramids()[static_cast<std::size_t>(i)];
  SceneNode button = b.Object("WellButton" + std::to_string(i + 1), room)
                         .At({p.x, kButtonY, kPlane - 0.2f})
                         .Layer("CastOrder0");
  button.Add<BoxCollider>([](BoxCollider& c) { c.size = {1.2f, 0.8f, 0.4f}; });
  SceneNode on = button.Child("ButtonOn");
  SceneNode down = button.Child("Pressed");
  SceneNode housing = button.Child("Shutters");
  SceneNode up = housing.Child("ShutterUp").At({0, 0.25f, -0.1f});
  SceneNode low = housing.Child("ShutterDown").At({0, -0.25f, -0.1f});
  SceneNode topFrom = button.Child("TopClosed").At({0, 0.25f, -0.1f});
  SceneNode topTo = button.Child("TopOpen").At({0, 0.6f, -0.1f});
  SceneNode botFrom = button.Child("BottomClosed").At({0, -0.25f, -0.1f});
  SceneNode botTo = button.Child("BottomOpen").At({0, -0.6f, -0.1f});
  button.Add<ClickWellButton>([&](ClickWellButton& c) {
    c.buttonOn = on.get();
    c.shutterUp = up.get();
    c.shutterDown = low.get();
    c.fromAnchorTop = topFrom.get();
    c.toAnchorTop = topTo.get();
    c.fromAnchorBot = botFrom.get();
    c.toAnchorBot = botTo.get();
    c.pyramid = pyramid;
    c.animObj = gears;
  });
  const auto k = static_cast<std::size_t>(i);
  parts.buttons[k] = button;
  parts.pressed[k] = down;
  parts.shutters[k] = housing;
}

// The three pyramids with their symbol faces, the triggers that read the right face in
// front, and a button under each.
WellPyramidParts BuildWellPyramids(SceneBuilder& b, GameObject* room, GameObject* works,
                                   MachineListener* machine, GameObject* gears) {
  WellPyramidParts parts;
  for (int i = 0; i < 3; ++i) {
    const WellPyramid& p = WellPyramids()[static_cast<std::size_t>(i)];
    const std::string n = std::to_string(i + 1);
    const Vector3 at{p.x, kPyramidY, kPlane};
    const float solved = 60.0f * static_cast<float>(p.right);
    SceneNode pyramid =
        b.Object("Pyramid" + n, room)
            .At(at)
            .Rotated({PyramidPrepare::kTilt, 0, 60.0f * static_cast<float>(p.start)});
    pyramid.Add<PyramidPrepare>([&](PyramidPrepare& pp) { pp.solvedAngle = solved; });
    for (int k = 0; k < 6; ++k) {
      const Vector3 local =
          Quaternion::Euler(0, 0, -60.0f * static_cast<float>(k)) * Vector3(0, kFaceRadius, 0);
      Sprited(pyramid.Child("Face" + std::to_string(k)).At(local),
              p.faces[static_cast<std::size_t>(k)]);
    }
    // Only the right face reaches the trigger, and only while it is the one in front.
    const Vector3 rightLocal =
        Quaternion::Euler(0, 0, -60.0f * static_cast<float>(p.right)) * Vector3(0, kFaceRadius, 0);
    Sensor(pyramid.Child("RightFace").At(rightLocal), {0.3f, 0.3f, 0.3f}, false);
    const Vector3 front = Quaternion::Euler(PyramidPrepare::kTilt, 0, solved) * rightLocal;
    SceneNode trig =
        Sensor(b.Object("SymTrig" + n, works).At({at.x + front.x, at.y + front.y, front.z}),
               {0.3f, 0.3f, 0.3f}, true);
    trig.Add<MachineTrigger>([&](MachineTrigger& t) { t.machineListener = machine; });
    parts.triggers[static_cast<std::size_t>(i)] = trig;
    BuildWellButton(b, room, i, pyramid, gears, parts);
  }
  return parts;
}

// The chest under the machine, its lid, the horn and the ticket booth's button inside.
// The machine takes the lid, the lid's open place, the seal and the button.
void BuildWellChest(SceneBuilder& b, GameObject* room, GameObject* works,
                    MachineListener* machine) {
  // The chest: its lid is lifted to "ChestLidOpen" when the machine opens, and the horn
  // above it blows while the lid stands there.
  b.Object("Chest", room).At({0, -3.6f, kPlane});
  SceneNode chestLid = b.Object("ChestLid", room).At({0, -3.0f, kPlane - 0.3f}).Layer("CastOrder1");
  chestLid.Add<BoxCollider>([](BoxCollider& c) {
    c.size = {2.2f, 0.6f, 0.2f};
    c.SetEnabled(false);
  });
  SceneNode lidOpen = b.Object("ChestLidOpen", room).At({0, -1.9f, kPlane - 0.3f});
  SceneNode trumpet = b.Object("TrumpetWell", room).At({0, -1.2f, kPlane - 0.2f}).Inactive();
  Sensor(b.Object("TrumpetTrigger", room).At({0, -1.9f, kPlane - 0.3f}), {0.5f, 0.3f, 0.3f}, true)
      .Add<EnterTrigger>([&](EnterTrigger& e) { e.trumpetWell = trumpet.get(); });
  SceneNode seal = b.Object("ChestSeal", works).At({0, -3.0f, -0.4f});

  SceneNode chestButton =
      b.Object("ChestButton", room).At({0, -3.4f, kPlane - 0.1f}).Layer("CastOrder0");
  chestButton.Add<BoxCollider>([](BoxCollider& c) {
    c.size = {1, 0.7f, 0.3f};
    c.SetEnabled(false);
  });
  SceneNode ticketButton = chestButton.Child("TicketButton");
  SpriteRenderer* buttonArt =
      ticketButton.Add<SpriteRenderer>([](SpriteRenderer& s) { s.sprite = SymbolSprite("arrow"); });
  SceneNode sparkle = ticketButton.Child("Sparkle").At({0.3f, 0.3f, 0});
  chestButton.Add<GetTicketKey>([&](GetTicketKey& k) {
    k.myCollider = chestButton->GetComponent<Collider>();
    k.button = ticketButton.get();
    k.buttonRenderer = buttonArt;
    k.localUIShow.transform = ticketButton->transform();
    k.localUIShow.showValue = PosRotScl({0, 0, 0}, {0, 0, 0}, {1, 1, 1});
    k.localUIShow.sparklePoints = {sparkle->transform()};
    k.localUIShow.soundID = "gen_positive";
  });

  machine->negativeBut = seal.get();
  machine->lid = chestLid.get();
  machine->ogPos = lidOpen.get();
  machine->smallButton = chestButton->transform();
}

// The chest lever, pulled down to its stop; its tip is what the stop feels.
void BuildWellLever(SceneBuilder& b, GameObject* room, MachineListener* machine) {
  LeverPieceSettings leverSettings;
  leverSettings.name = "ChestLever";
  leverSettings.localPosition = kLeverPivot;
  leverSettings.min = kLeverDown;
  leverSettings.max = RotateLever::kRestAngle;
  RotateLever* lever = BuildLeverPiece(b, leverSettings, room);
  Sensor(b.Object("LeverTip", lever->gameObject())
             .At({kLeverReach, 0, 0})
             .Tag(LeverTrigger::kLeverTag),
         {0.3f, 0.3f, 0.3f}, false);
  const Vector3 stop =
      kLeverPivot + Quaternion::Euler(0, 0, kLeverDown) * Vector3(kLeverReach, 0, 0);
  Sensor(b.Object("LeverStop", room).At(stop), {0.4f, 0.4f, 0.4f}, true)
      .Add<LeverTrigger>([&](LeverTrigger& t) {
        t.machList = machine;
        t.lever = lever->gameObject();
      });
}

// The sliding lid over the lever, tagged for its resting place's trigger.
void BuildWellLid(SceneBuilder& b, GameObject* room) {
  const Vector3 lidAt{kLeverPivot.x, kLeverPivot.y, kLidZ};
  SceneNode lid =
      b.Object("WellLid", room).At(lidAt).Layer("CastOrder0").Tag(WellLidTrigger::kLidTag);
  lid.Add<BoxCollider>([](BoxCollider& c) { c.size = {1.8f, 1.8f, 0.2f}; });
  DragHorizontal* slide = lid.Add<DragHorizontal>([&](DragHorizontal& d) {
    d.min = kLidMinX;
    d.max = lidAt.x;
    d.eventAurixStart = "mc_magnet_drag_start";
    d.eventAUrixStop = "mc_magnet_drag_stop";
  });
  // The wiggle's ends ride on the lid, so a lid slid a little still wiggles from where it is.
  SceneNode wiggleFrom = lid.Child("WiggleFrom");
  SceneNode wiggleTo = lid.Child("WiggleTo").At({-DragHorizontal::kWiggleLength, 0, 0});
  lid.Add<ClickWellLid>([&](ClickWellLid& c) {
    c.fromAnchor = wiggleFrom.get();
    c.toAnchor = wiggleTo.get();
    c.dragScript = slide;
  });
  SceneNode lidRest = b.Object("WellLidRest", room).At(lidAt);
  Sensor(lidRest, {0.4f, 0.4f, 0.1f}, true).Add<WellLidTrigger>([&](WellLidTrigger& t) {
    t.lid = lid.get();
    t.ogPos = lidRest.get();
  });
}

// The right symbols, split between the sisters: the first sees the left and middle
// pyramids', the second the right one's.
void BuildWellNotes(SceneBuilder& b, const RoomFurnishing& f) {
  const auto& py = WellPyramids();
  SceneNode brennaNote = b.Object("WellNoteBrenna", f.brenna).At({-7.5f, 3.5f, kPlane});
  Sprited(brennaNote.Child("ClueLeft").At({-0.6f, 0, 0}),
          py[0].faces[static_cast<std::size_t>(py[0].right)]);
  Sprited(brennaNote.Child("ClueMiddle").At({0.6f, 0, 0}),
          py[1].faces[static_cast<std::size_t>(py[1].right)]);
  SceneNode isoldeNote = b.Object("WellNoteIsolde", f.isolde).At({-7.5f, 3.5f, kPlane});
  Sprited(isoldeNote.Child("ClueRight"), py[2].faces[static_cast<std::size_t>(py[2].right)]);
}

}  // namespace

RoomFurnishing BuildWell01Room(SceneBuilder& b, LevelRig& rig) {
  RoomFurnishing f = AddFurnishedRoom<Well01>(b, rig.rooms, "Well01");
  auto* well = static_cast<Well01*>(f.room);
  well->forAmb = rig.forAmb;
  GameObject* room = well->gameObject();
  BuildWellAmbience(b, room);

  // The machine's state and the parts it removes once open: it goes with them.
  SceneNode works = b.Object("MachineWorks", room).At({0, 0, kPlane});
  MachineListener* machine = works.Add<MachineListener>();

  SceneNode gears = b.Object("MachineGears", room).At({0, 3.8f, kPlane + 0.2f});
  Animator* gearAnim = gears.Add<Animator>([](Animator& a) {
    a.SetController(TriggeredController("MachineGears", "startMoving", "Idle", "Moving"));
  });
  gears.Add<PlayAnimation>([&](PlayAnimation& p) { p.anim = gearAnim; });

  const WellPyramidParts parts = BuildWellPyramids(b, room, works, machine, gears);
  BuildWellChest(b, room, works, machine);
  machine->button1 = parts.buttons[0];
  machine->button2 = parts.buttons[1];
  machine->button3 = parts.buttons[2];
  machine->pressed1 = parts.pressed[0];
  machine->pressed2 = parts.pressed[1];
  machine->pressed3 = parts.pressed[2];
  machine->shutter1 = parts.shutters[0];
  machine->shutter2 = parts.shutters[1];
  machine->shutter3 = parts.shutters[2];
  machine->symTrig1 = parts.triggers[0];
  machine->symTrig2 = parts.triggers[1];
  machine->symTrig3 = parts.triggers[2];

  BuildWellLever(b, room, machine);
  BuildWellLid(b, room);
  BuildWellNotes(b, f);
  return f;
}

}  // namespace game
