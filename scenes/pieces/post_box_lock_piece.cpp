/*
 * Assembles a post box: door, hidden contents, four wheels with needles and zones, button and
 * lock, all under one root. Wheel tips and zones are placed by the same angle rule, so a tip lies
 * in its zone when the wheel shows the code's digit. The zones point to the lock's object, and the
 * lock and button are joined last, when every part exists.
 */
#include "scenes/pieces/post_box_lock_piece.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/math/quaternion.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "puzzles/click_mail_button.h"
#include "puzzles/combination_manager.h"
#include "puzzles/combination_wheel.h"
#include "puzzles/drag_calendar_door.h"
#include "puzzles/trigger_combination.h"
#include "scenes/pieces/door_piece.h"
#include "scenes/pieces/wheel_piece.h"

namespace game {

using namespace engine;

namespace {

constexpr float kWheelsY = -0.9f;
constexpr float kNeedleDepth = 0.4f;  // behind the wheel, along +z
constexpr float kTipSize = 0.03f;     // sphere radius
constexpr float kZoneSize = 0.12f;    // square; a neighbouring digit's tip stays well clear
constexpr const char* kUntappable = "Ignore Raycast";

// Where a tip lies relative to the wheel's axis after a turn: 0 degrees gives (0, 0.32), 180 gives
// (0, -0.32).
Vector3 TipOffset(float degrees) {
  return Quaternion::Euler(0, 0, degrees) * Vector3(0, PostBoxLock::kTipRadius, 0);
}

}  // namespace

PostBoxLock BuildPostBoxLock(SceneBuilder& b, const PostBoxLockSettings& settings,
                             GameObject* parent) {
  PostBoxLock box;
  box.root = b.Object(settings.name, parent).At(settings.localPosition);

  DoorPieceSettings door;
  door.localPosition = {-0.5f, 0.55f, 0};
  door.sound = "door_metal_open";
  door.doorIdentifier = settings.doorIdentifier;
  box.door = BuildDoorPiece(b, door, box.root);

  SceneNode item = b.Object("Item", box.root).At({0, 0.55f, 0.4f}).Layer("CastOrder0");
  item.Add<BoxCollider>([](BoxCollider& c) {
    c.size = {0.6f, 0.6f, 0.1f};
    c.SetEnabled(false);
  });
  box.item = item;
  box.key = b.Object("Key", box.root).At({0.3f, 0.55f, 0.35f}).Inactive();

  SceneNode lockNode = b.Object("Lock", box.root);
  box.lock = lockNode.Add<CombinationManager>();

  // Four wheels centred on the root, at x -1.65, -0.55, 0.55 and 1.65.
  const float first = -PostBoxLock::kWheelSpacing * 1.5f;
  for (int i = 0; i < 4; ++i) {
    const std::string index = std::to_string(i);
    const Vector3 at{first + PostBoxLock::kWheelSpacing * static_cast<float>(i), kWheelsY, 0};
    CombinationWheel* wheel =
        BuildWheel<CombinationWheel>(b, "Wheel" + index, box.root, at, PostBoxLock::kWheelRadius);
    // If shown and code hold the same digit here, the tip starts inside its zone.
    wheel->transform()->SetLocalEulerAngles(
        {0, 0, PostBoxLock::kDigitDegrees * static_cast<float>(settings.shown[i])});
    // A child of the wheel, so the tip turns with it.
    SceneNode needle = b.Object("Needle", wheel->gameObject()).At({0, 0, kNeedleDepth});
    needle.Layer(kUntappable);
    SceneNode tip = needle.Child("Tip").At({0, PostBoxLock::kTipRadius, 0}).Layer(kUntappable);
    tip.Add<SphereCollider>([](SphereCollider& c) { c.radius = kTipSize; });
    wheel->trigger = needle.get();
    box.wheels[i] = wheel;
    box.tips[i] = tip;

    // The zone is fixed to the box, not the wheel: for digit 5 it stands at 180 degrees, straight
    // below the axis.
    const float right = PostBoxLock::kDigitDegrees * static_cast<float>(settings.code[i]);
    SceneNode zone = b.Object("Zone" + index, box.root)
                         .At(at + TipOffset(right) + Vector3(0, 0, kNeedleDepth))
                         .Layer(kUntappable);
    zone.Add<BoxCollider>([](BoxCollider& c) {
      c.isTrigger = true;
      c.size = {kZoneSize, kZoneSize, 0.3f};
    });
    box.zones[i] = zone.Add<TriggerCombination>(
        [&lockNode](TriggerCombination& z) { z.combManO = lockNode.get(); });
  }

  SceneNode button = b.Object("Button", box.root).At({2.6f, kWheelsY, 0}).Layer("CastOrder0");
  button.Add<BoxCollider>([](BoxCollider& c) { c.size = {0.5f, 0.5f, 0.2f}; });
  GameObject* on = button.Child("ButtonOn");
  GameObject* off = button.Child("ButtonOff").Inactive();
  box.button = button.Add<ClickMailButton>([on, off](ClickMailButton& c) {
    c.buttonOn = on;
    c.buttonOff = off;
    c.isButton = true;
  });

  // The lock and the button refer to each other, so neither could be fully set up when it was
  // added.
  box.lock->win = box.item;
  box.lock->dragDoor = box.door;
  box.lock->key = box.key;
  box.lock->doorIdentifier = settings.doorIdentifier;
  box.lock->cmBut = box.button;
  box.button->combMan = box.lock;
  return box;
}

}  // namespace game
