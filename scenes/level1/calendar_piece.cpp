#include "scenes/level1/calendar_piece.h"

#include <array>
#include <cctype>
#include <cmath>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/math/rect.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture2d.h"
#include "engine/text/typeset.h"
#include "framework/sound/sound_wheel.h"
#include "interface/click_and_show_ui_item.h"
#include "interface/ui_item_display_item.h"
#include "levels/level1/calendar_door_side_manager.h"
#include "levels/level1/calendar_manager.h"
#include "levels/level1/drag_calendar_marker.h"
#include "levels/level1/rotate_calendar_month_wheel.h"
#include "levels/level1/rotate_calendar_wheel.h"
#include "levels/level1/rotate_day_wheel.h"
#include "levels/level1/trigger_date.h"
#include "puzzles/drag_calendar_door.h"
#include "scenes/pieces/clue_sprite.h"

namespace game {

using namespace engine;
using L = CalendarLayout;

namespace {

// What the date triggers and their pieces share: off every ray cast, so no tap hits them.
constexpr const char* kSensorLayer = "Ignore Raycast";
constexpr float kReaderSize = 0.12f;
constexpr float kPegSize = 0.04f;
constexpr float kPegRadius = 0.3f;

// Door frame.
constexpr Vector3 kDrumAxle{1.5f, 1.35f, -0.35f};
constexpr float kDrumRadius = 0.35f;
constexpr float kDrumLength = 1.6f;
constexpr Vector3 kWeekdayWheel{0.8f, 0.3f, -0.1f};
constexpr Vector3 kYearWheel{2.2f, 0.3f, -0.1f};
constexpr float kWheelRadius = 0.45f;
constexpr float kDaysZ = -0.1f;
constexpr float kDayPitchX = 0.35f;
constexpr float kDayPitchY = 0.3f;
constexpr Vector3 kFirstDay{0.45f, -0.6f, 0};

constexpr std::array<const char*, 12> kMonths{"I",   "II",   "III", "IV", "V",  "VI",
                                              "VII", "VIII", "IX",  "X",  "XI", "XII"};

// The weekday wheel's faces, anticlockwise from Monday at the top.
constexpr std::array<const char*, 7> kWeekdays{"Monday", "Tuesday",  "Wednesday", "Thursday",
                                               "Friday", "Saturday", "Sunday"};
constexpr float kDegrees = 3.14159265f / 180.0f;
constexpr float kFaceRadius = 0.3f;  // a wheel's painted faces from its axle
constexpr float kFaceSize = 0.2f;

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// A small painted number on the door.
void Label(SceneNode node, const std::string& text) {
  node.Add<Typeset>([&](Typeset& t) {
    t.SetFontSize(1.2f);
    t.SetAlignment(TextAlignment::Center);
    t.SetEnableWordWrapping(false);
    t.SetText(text);
  });
}

std::shared_ptr<Sprite> NoteSprite() {
  auto texture = std::make_shared<Texture2D>(300, 400, "CalendarNote");
  auto sprite = Sprite::Create(texture, Rect(0, 0, 300, 400));
  sprite->name = texture->name;
  return sprite;
}

SceneNode Box(SceneNode node, const Vector3& size, bool trigger = false) {
  node.Add<BoxCollider>([&](BoxCollider& c) {
    c.size = size;
    c.isTrigger = trigger;
  });
  return node;
}

TriggerDate* Reader(SceneBuilder& b, GameObject* door, const char* name, const Vector3& at,
                    const char* tag, CalendarManager* manager) {
  SceneNode node = Box(b.Object(name, door).At(at).Layer(kSensorLayer),
                       {kReaderSize, kReaderSize, kReaderSize}, true);
  return node.Add<TriggerDate>([&](TriggerDate& t) {
    t.calManO = manager->gameObject();
    t.tagName = tag;
  });
}

void Peg(SceneBuilder& b, GameObject* wheel, const char* tag, float degrees) {
  const float r = degrees * 3.14159265f / 180.0f;
  Box(b.Object(std::string("Peg") + tag, wheel)
          .At({kPegRadius * std::cos(r), kPegRadius * std::sin(r), 0})
          .Layer(kSensorLayer)
          .Tag(tag),
      {kPegSize, kPegSize, kPegSize});
}

// A wheel turned in the door's plane, with its flat collider on the first cast layer.
SceneNode FlatWheel(SceneBuilder& b, GameObject* door, const char* name, const Vector3& at) {
  return Box(b.Object(name, door).At(at).Layer("CastOrder0").Tag("SwipeBlock"),
             {2 * kWheelRadius, 2 * kWheelRadius, 0.05f});
}

}  // namespace

namespace {

// The month drum rolls about the door's right axis: its axle turns the drum's local z
// onto it, so the drum's own turn is all about z.
void BuildMonthDrum(SceneBuilder& b, SceneNode door, CalendarPiece& out) {
  SceneNode axle = door.Child("DrumAxle").At(kDrumAxle).Rotated({0, 90, 0});
  SceneNode drum = Box(axle.Child("MonthDrum").Layer("CastOrder0").Tag("SwipeBlock"),
                       {2 * kDrumRadius, 2 * kDrumRadius, kDrumLength});
  for (int k = 0; k < L::kMonthSteps; ++k) {
    // Month k + 1 faces the viewer at a drum angle of k steps back from I.
    SceneNode slot = drum.Child(fmt::format("Slot{}", k + 1)).Rotated({0, 0, -30.0f * k});
    slot.Child("Label")
        .At({kDrumRadius + 0.01f, 0, 0})
        .Rotated({0, -90, 0})
        .Add<Typeset>([k](Typeset& t) {
          t.SetFontSize(2);
          t.SetAlignment(TextAlignment::Center);
          t.SetEnableWordWrapping(false);
          t.SetText(kMonths[static_cast<std::size_t>(k)]);
        });
  }
  // November's peg, at the front when the drum stands on XI.
  Peg(b, drum, "C1", 360 - L::kSolvedDrumAngle);
  drum.Add<SoundWheel>([](SoundWheel& s) {
    s.division = L::kMonthSteps;
    s.triggerAngle = 10;
    s.brennaSound = s.isoldeSound = "_01clockshop_calendar_wheel_tick";
  });
  out.drumReader =
      Reader(b, door, "DrumReader", kDrumAxle + Vector3(0, 0, -kPegRadius), "C1", out.manager);
  out.drum = drum.Add<RotateDayWheel>([&](RotateDayWheel& w) {
    w.trigger = out.drumReader->gameObject();
    w.divider = L::kMonthSteps;
    w.solvedAngle = L::kSolvedDrumAngle;
    w.doorForward = door->transform();
    w.visThreshold = 30;
  });
}

// Weekdays are painted anticlockwise from Monday at the top; Friday's peg comes to the
// top three steps on.
void BuildWeekdayWheel(SceneBuilder& b, SceneNode door, CalendarPiece& out) {
  SceneNode weekday = FlatWheel(b, door, "WeekdayWheel", kWeekdayWheel);
  Peg(b, weekday, "C2", 90 - L::kFridayAngle);
  out.weekdayReader = Reader(b, door, "WeekdayReader", kWeekdayWheel + Vector3(0, kPegRadius, 0),
                             "C2", out.manager);
  out.weekday = weekday.Add<RotateCalendarMonthWheel>(
      [&](RotateCalendarMonthWheel& w) { w.trigger = out.weekdayReader->gameObject(); });
  for (int k = 0; k < 7; ++k) {
    const std::string day = kWeekdays[static_cast<std::size_t>(k)];
    const float r = (90 + 360.0f / 7 * static_cast<float>(k)) * kDegrees;
    weekday.Child(day)
        .At({kFaceRadius * std::cos(r), kFaceRadius * std::sin(r), -0.03f})
        .Add<SpriteRenderer>([&](SpriteRenderer& sr) {
          sr.sprite = ClueSprite("calendar_weekday_" + Lower(day), kFaceSize);
        });
  }
}

// The year's last digit: a sensor that no date trigger reads.
void BuildYearWheel(SceneBuilder& b, SceneNode door, CalendarPiece& out) {
  SceneNode year = FlatWheel(b, door, "YearWheel", kYearWheel);
  GameObject* yearSensor = door.Child("YearSensor").At(kYearWheel + Vector3(0, kPegRadius, 0));
  out.year = year.Add<RotateCalendarWheel>([&](RotateCalendarWheel& w) { w.trigger = yearSensor; });
  // Its digits anticlockwise from 0 at the top, like the weekdays.
  for (int d = 0; d < 10; ++d) {
    const float r = (90 + 36.0f * static_cast<float>(d)) * kDegrees;
    Label(year.Child(fmt::format("Digit{}", d))
              .At({kFaceRadius * std::cos(r), kFaceRadius * std::sin(r), -0.03f}),
          std::to_string(d));
  }
}

// The 31 day slots in weeks of seven, and the marker dragged onto one of them; returns
// the marker.
SceneNode BuildDays(SceneNode door, CalendarPiece& out) {
  SceneNode days = door.Child("Days").At({0, 0, kDaysZ});
  Transform* right = nullptr;
  for (int i = 0; i < L::kDays; ++i) {
    const Vector3 at = kFirstDay + Vector3(kDayPitchX * static_cast<float>(i % 7),
                                           -kDayPitchY * static_cast<float>(i / 7), 0);
    SceneNode day = days.Child(fmt::format("Day{:02}", i + 1)).At(at);
    // The slot's number, on a child: the marker reads the slots' own positions.
    Label(day.Child("Label").At({0, 0, -0.01f}), std::to_string(i + 1));
    if (i == L::kRightDay) right = day->transform();
  }
  SceneNode marker =
      Box(door.Child("Marker").Layer("CastOrder0").Tag("SwipeBlock"), {0.3f, 0.25f, 0.05f});
  out.marker = marker.Add<DragCalendarMarker>([&](DragCalendarMarker& m) {
    m.days = days->transform();
    m.rightDay = right;
  });

  return marker;
}

// Behind the leaf, out of reach until the door swings open.
void BuildWin(SceneNode root, CalendarPiece& out) {
  auto sprite = NoteSprite();
  SceneNode win = Box(root.Child("Win").At({L::kDoorWidth / 2, 0, 0.5f}).Layer("CastOrder0"),
                      {1.2f, 1.2f, 0.1f});
  win->GetComponent<BoxCollider>()->SetEnabled(false);
  SpriteRenderer* art = win.Add<SpriteRenderer>([&](SpriteRenderer& s) { s.sprite = sprite; });
  auto* item = win.Add<UIItemDisplay::Item>([&](UIItemDisplay::Item& it) {
    it.sprite = sprite;
    it.soundID = "gen_change_image";
    it.OutPose = {{0, -1000}, 30, 0.5f};
    it.InPose = {{0, 0}, 0, 1};
  });
  item->hideThis.spriteRenderers.emplace_back(art);
  win.Add<ClickAndShowUIItem>();
  out.win = win;
}

}  // namespace

CalendarPiece BuildCalendarPiece(SceneBuilder& b, GameObject* parent, const Vector3& hinge) {
  CalendarPiece out;
  SceneNode root = b.Object("Calendar", parent).At(hinge);
  out.root = root;
  out.manager = root.Child("CalendarManager").Add<CalendarManager>();

  SceneNode door = Box(root.Child("Door").Layer("CastOrder0").Tag("SwipeBlock"),
                       {L::kDoorWidth, L::kDoorHeight, 0.1f});
  door->GetComponent<BoxCollider>()->center = {L::kDoorWidth / 2, 0, 0.05f};
  out.door = door.Add<DragCalendarDoor>([](DragCalendarDoor& d) {
    d.minAng = 0;
    d.maxAng = 30;
    d.speed = 8;
    d.sound = "_01house_opening_door";
    d.doorIdentifier = DoorIdentifier::Calendar;
  });
  GameObject* face = door.Child("Face").At({L::kDoorWidth / 2, 0, -0.01f});
  GameObject* back = door.Child("Back").At({L::kDoorWidth / 2, 0, 0.11f});
  GameObject* latch = door.Child("Latch").At({L::kDoorWidth - 0.1f, 0, -0.05f});

  BuildMonthDrum(b, door, out);
  BuildWeekdayWheel(b, door, out);
  BuildYearWheel(b, door, out);
  SceneNode marker = BuildDays(door, out);

  out.sides = root.Child("DoorSides").Add<CalendarDoorSideManager>([&](CalendarDoorSideManager& s) {
    s.forwardPointer = door->transform();
    s.frontObjects = {Ref<GameObject>(face)};
    s.backObject = {Ref<GameObject>(back)};
    s.visibility = 0;
  });

  BuildWin(root, out);

  CalendarManager& m = *out.manager;
  m.win = out.win;
  m.marker = marker.get();
  m.dragDoor = out.door;
  m.redundant = {Ref<GameObject>(latch)};
  return out;
}

}  // namespace game
