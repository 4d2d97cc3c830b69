#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "puzzles/door_identifier.h"

namespace engine {
class GameObject;
}

namespace game {

class ClickMailButton;
class DragCalendarDoor;

// One post-box lock: counts the needles that rest in their right zones and, once all four
// do and its push button is pressed, opens the door, frees the item behind it, shows the
// key and removes itself. A lock whose door flag is set when it is created removes itself
// at once, leaving the box open. Readiness is this lock's own: two locks of one room are
// judged apart, and each drives only its own button.
class CombinationManager : public engine::Component {
 public:
  static constexpr int kNeedles = 4;

  static inline bool DoorOpenA = false;  // level-2 door A; key "02.PostBox"
  static inline bool DoorOpenB = false;  // level-3 door B; key "03.BoxB"
  static inline bool DoorOpenC = false;  // level-3 door C; key "03.BoxC"

  // Scene values.
  engine::Ref<engine::GameObject> win;  // the item behind the door; its collider wakes on opening
  engine::Ref<DragCalendarDoor> dragDoor;
  engine::Ref<engine::GameObject> key;                       // shown on opening
  DoorIdentifier doorIdentifier = DoorIdentifier::Calendar;  // Calendar: no flag of its own
  engine::Ref<ClickMailButton> cmBut;

  int combNo = 0;              // needles in right zones; 0 when enabled
  bool buttonPressed = false;  // a live press; never cleared, it counts until the box opens
  bool isSolved = false;       // all four needles right: the button is live

  void AddInt() { ++combNo; }
  void RemoveInt();
  void ButtonPressed() { buttonPressed = true; }

  // The flag of a door (none for the calendar).
  static bool* DoorFlag(DoorIdentifier door);

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  void Open();
  bool DoorIsOpen() const;
  void SetReady(bool ready);
  void FreeTheBox();
};

}  // namespace game
