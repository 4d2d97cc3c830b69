#include "scenes/level3/tower03_room.h"

#include <fmt/format.h>

#include <memory>
#include <string>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture2d.h"
#include "engine/text/typeset.h"
#include "framework/cameras/vertical_swipe_cam.h"
#include "framework/clock/clock.h"
#include "framework/clock/clock_displays.h"
#include "framework/sound/play_forest_ambience.h"
#include "interface/text/xml_text.h"
#include "levels/level3/bottle_fill.h"
#include "levels/level3/ladder.h"
#include "levels/level3/tower03.h"
#include "levels/level3/tower_clock.h"
#include "levels/level3/tower_hour_trigger.h"
#include "levels/level3/tower_ladder.h"
#include "levels/level3/tower_text.h"
#include "levels/level3/whisp.h"
#include "scenes/support/level_rig.h"

namespace game {

using namespace engine;

namespace {

using H = TowerHeights;

// As in the clock shop: the close-up leaves the camera at z 14; the tower's inner wall
// stands 5 units before it.
constexpr float kWall = 19;
// Each ladder's tap target stands right of the middle on its floor; its rungs hang out of
// sight above and come down to the floor's middle.
constexpr Vector3 kLadderTap{1.6f, 0.8f, kWall};
constexpr Vector3 kRungsUp{1.6f, 9.0f, kWall + 0.05f};
constexpr Vector3 kRungsDown{1.6f, 4.0f, kWall + 0.05f};
// Each floor's text on the left, the letters flying out of the ladder's foot.
constexpr Vector3 kTextAt{-1.8f, 1.4f, kWall - 0.1f};
constexpr Vector3 kTextSource{1.6f, -0.6f, kWall - 0.1f};
// The clock between the third and fourth floor, the jar and wisp at the top.
constexpr Vector3 kClockAt{-2.4f, 3 * H::kFloor + 5.5f, kWall + 0.1f};
constexpr float kMinuteLength = 1.2f;
constexpr Vector3 kJarAt{0, H::kTop + 0.6f, kWall - 0.2f};

std::shared_ptr<Sprite> Named(const std::string& name) {
  auto texture = std::make_shared<Texture2D>(64, 64, name);
  auto sprite = Sprite::Create(texture, Rect(0, 0, 64, 64), Vector2(0.5f, 0.5f), 64);
  sprite->name = name;
  return sprite;
}

SpriteRenderer* AddSprite(SceneNode& n, const std::string& name, int order) {
  return n.Add<SpriteRenderer>([&](SpriteRenderer& s) {
    s.sprite = Named(name);
    s.SetSortingOrder(order);
  });
}

}  // namespace

TowerLadderChain BuildTowerLadderChain(SceneBuilder& b, GameObject* parent, bool brenna,
                                       VerticalSwipeCam* cam) {
  TowerLadderChain out;
  SceneNode chain = b.Object("Ladders", parent);
  for (int i = 3; i >= 0; --i) {
    const auto k = static_cast<std::size_t>(i);
    const float floor = H::kFloor * static_cast<float>(i);
    const Vector3 up{0, floor, 0};
    const std::string n = std::to_string(i + 1);

    SceneNode rungs = chain.Child("Ladder" + n).At(kRungsUp + up);
    AddSprite(rungs, "TowerLadder", 5);
    SceneNode target = chain.Child("LadderTarget" + n).At(kRungsDown + up);
    auto* ladder = rungs.Add<Ladder>([&](Ladder& l) {
      l.ladder = rungs->transform();
      l.target = target->transform();
      l.speed = 1.2f;
      l.soundTime = 0.9f;
    });

    SceneNode source = chain.Child("TextSource" + n).At(kTextSource + up);
    SceneNode blob = chain.Child("TextBlob" + n).At(kTextAt + up + Vector3(0, 0, 0.05f));
    SpriteRenderer* blobSprite = AddSprite(blob, "TowerTextBlob", 3);
    blobSprite->color = Color(1, 1, 1, 0);
    SceneNode textNode = chain.Child("LadderText" + n).At(kTextAt + up);
    const std::string brennaID = fmt::format("Level3_Tower_Ladder{}_B", i + 1);
    const std::string isoldeID = fmt::format("Level3_Tower_Ladder{}_I", i + 1);
    textNode.Add<Typeset>([](Typeset& t) {
      t.SetFontSize(1.2f);
      t.SetAlignment(TextAlignment::Center);
      t.SetEnableWordWrapping(true);
    });
    textNode.Add<XmlText>([&](XmlText& x) { x.ID = brenna ? brennaID : isoldeID; });
    auto* text = textNode.Add<TowerText>([&](TowerText& t) {
      t.brennaID = brennaID;
      t.isoldeID = isoldeID;
      t.source = source->transform();
      t.blob = blobSprite;
      t.leftSide = i % 2 == 1;
      t.growCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
      t.dipCurve = AnimationCurve::Constant(0, 1, 0);
    });

    // Only the first ladder takes taps at first; each wakes the next once it is down.
    SceneNode tap = chain.Child("TowerLadder" + n).At(kLadderTap + up).Layer("CastOrder0");
    if (i > 0) tap.Inactive();
    tap.Add<BoxCollider>([](BoxCollider& c) { c.size = {1.4f, 2.2f, 0.4f}; });
    AddSprite(tap, "TowerLadderFoot", 5);
    out.ladders[k] = tap.Add<TowerLadder>([&](TowerLadder& t) {
      t.ladder = ladder;
      t.vCam = cam;
      t.text = text;
      t.curMaxCam = floor;
      t.maxCam = floor + H::kFloor;
      t.isLast = i == 3;
      if (i < 3) t.nextLadder = out.ladders[k + 1]->gameObject();
    });
    out.texts[k] = text;
  }
  return out;
}

Tower03Room BuildTower03Room(SceneBuilder& b, LevelRig& rig, GameObject* endScreen) {
  Tower03Room out;
  RoomFurnishing f = AddFurnishedRoom<Tower03>(b, rig.rooms, "Tower03");
  out.furnishing = f;
  auto* room = static_cast<Tower03*>(f.room);
  room->forAmb = rig.forAmb;

  // The tower's own swipe camera on the main camera, switched on by the room; its full
  // range is the tower's, each ladder letting it climb one floor more.
  SceneNode camNode(b, rig.mainCamera()->gameObject());
  out.cam = camNode.Add<VerticalSwipeCam>([](VerticalSwipeCam& v) {
    v.startingAtTop = false;
    v.min = 0;
    v.max = H::kTop;
    v.buttonVisibility = 0.1f;
    v.SetEnabled(false);
  });
  room->VerticalSwipeCam = out.cam;

  SceneNode inside = b.Object("TowerInside", room->gameObject());
  SceneNode wall = inside.Child("TowerWall").At({0, H::kTop / 2, kWall + 1}).Scaled({12, 50, 1});
  AddSprite(wall, "TowerWall", 0);

  out.brenna = BuildTowerLadderChain(b, f.brenna, true, out.cam);
  out.isolde = BuildTowerLadderChain(b, f.isolde, false, out.cam);

  // The clock: its minute hand's tip meets the hour trigger at twelve.
  SceneNode clockNode = inside.Child("TowerClock").At(kClockAt);
  AddSprite(clockNode, "TowerClockFace", 2);
  SceneNode hourHand = clockNode.Child("HourHand");
  AddSprite(hourHand, "TowerClockHourHand", 3);
  SceneNode minuteHand = clockNode.Child("MinuteHand");
  AddSprite(minuteHand, "TowerClockMinuteHand", 3);
  minuteHand.Child("MinuteTip")
      .At({0, kMinuteLength, 0})
      .Layer("Ignore Raycast")
      .Tag("C1")
      .Add<SphereCollider>([](SphereCollider& c) { c.radius = 0.04f; });
  Clock* clock = clockNode.Add<Clock>([](Clock& c) { c.tick = false; });
  clockNode.Add<ClockHandles>([&](ClockHandles& h) {
    h.clock = clock;
    h.hourHandle.transform = hourHand->transform();
    h.minuteHandle.transform = minuteHand->transform();
  });
  out.clock = clockNode.Add<TowerClock>();
  SceneNode trigger =
      clockNode.Child("HourTrigger").At({0, kMinuteLength, 0}).Layer("Ignore Raycast");
  trigger.Add<BoxCollider>([](BoxCollider& c) {
    c.size = {0.1f, 0.1f, 0.3f};
    c.isTrigger = true;
  });
  out.hourTrigger = trigger.Add<TowerHourTrigger>([&](TowerHourTrigger& t) {
    t.minuteHand = minuteHand;
    t.cam = out.cam;
  });

  // The jar at the top with its lid, the number and the wisp floating above it.
  SceneNode jar = b.Object("FinalJar", room->gameObject()).At(kJarAt).Layer("CastOrder0");
  jar.Add<BoxCollider>([](BoxCollider& c) { c.size = {1.2f, 1.6f, 0.6f}; });
  AddSprite(jar, "FinalJar", 100);
  SceneNode lid = jar.Child("JarLid").At({0, 0.85f, 0});
  SpriteRenderer* lidSprite = AddSprite(lid, "FinalJarLid", 101);
  SceneNode number = jar.Child("JarMinutes").At({0, -0.1f, -0.05f});
  auto* minutes = number.Add<Typeset>([](Typeset& t) {
    t.SetFontSize(0.5f);
    t.SetAlignment(TextAlignment::Center);
  });
  // The wisp floats over the open jar; the glows grow to some twenty of their units, so
  // they hang under a small bobbing point.
  SceneNode whispNode = jar.Child("Whisp").At({0, 1.1f, -0.1f});
  SceneNode bob = whispNode.Child("UpDown").Scaled({0.03f, 0.03f, 1});
  out.whisp = whispNode.Add<Whisp>([&](Whisp& w) {
    w.upDown = bob->transform();
    w.visibility = 1;
    for (int k = 0; k < Whisp::kGlows; ++k) {
      SceneNode glow = bob.Child("Glow" + std::to_string(k + 1));
      SpriteRenderer* s = AddSprite(glow, "WhispGlow", 200);
      s->color = Color(1.0f, 0.85f, 0.55f, 1);
      w.glows[static_cast<std::size_t>(k)] = s;
    }
  });
  out.jar = jar.Add<BottleFill>([&](BottleFill& j) {
    j.bottle.transform = jar->transform();
    j.bottle.showValue.pos = Vector3::zero;
    j.bottle.showValue.scl = Vector3::one * 0.6f;
    j.bottle.soundID = "";
    j.tmp = minutes;
    j.lid = lid->transform();
    j.lidSprite = lidSprite;
    j.whisp = out.whisp;
    j.cam = out.cam;
    j.tower = inside;
    j.timeScreen = endScreen;
  });
  return out;
}

}  // namespace game
