#pragma once

#include <array>
#include <string>

#include "engine/math/vector3.h"
#include "puzzles/door_identifier.h"
#include "scenes/support/scene_builder.h"

namespace engine {
class GameObject;
}

namespace game {

class ClickMailButton;
class CombinationManager;
class CombinationWheel;
class DragCalendarDoor;
class TriggerCombination;

// A post box locked by four combination wheels and a push button, facing a camera that
// looks along world z: "name" under parent (a root when null) at localPosition with
// - "Door" (a swiped door on "CastOrder0", its leaf over the item) and behind it "Item"
//   (its collider off until the box opens) and "Key" (hidden until then);
// - "Wheel0".."Wheel3" in a row below the door (colliders on "Default"), each carrying
//   "Needle" (the wheel's trigger object, on its axis behind it, pulled toward the camera
//   while the wheel is held) with "Tip", a small collider off the axis that turns with the
//   wheel; at 36 x d degrees a wheel shows digit d (d mod 10), its tip straight up at 0;
// - "Zone0".."Zone3", each where its wheel's tip rests when the wheel shows its digit of
//   the code; needles and zones are on "Ignore Raycast", so no tap ever meets them;
// - "Button" (on "CastOrder0", with "ButtonOn" and "ButtonOff") and "Lock", the lock
//   itself, which removes itself once the box is open.
struct PostBoxLockSettings {
  std::string name = "PostBox";
  engine::Vector3 localPosition{};
  DoorIdentifier doorIdentifier = DoorIdentifier::PostBoxA;
  std::array<int, 4> code{};   // the digit each wheel must show
  std::array<int, 4> shown{};  // the digit each wheel shows at the start
};

struct PostBoxLock {
  static constexpr float kWheelSpacing = 1.1f;
  static constexpr float kWheelRadius = 0.45f;
  static constexpr float kTipRadius = 0.32f;  // from the wheel's axis
  static constexpr float kDigitDegrees = 36;

  engine::GameObject* root = nullptr;
  CombinationManager* lock = nullptr;
  std::array<CombinationWheel*, 4> wheels{};
  std::array<engine::GameObject*, 4> tips{};
  std::array<TriggerCombination*, 4> zones{};
  ClickMailButton* button = nullptr;
  DragCalendarDoor* door = nullptr;
  engine::GameObject* item = nullptr;
  engine::GameObject* key = nullptr;
};
PostBoxLock BuildPostBoxLock(SceneBuilder& b, const PostBoxLockSettings& settings,
                             engine::GameObject* parent = nullptr);

}  // namespace game
