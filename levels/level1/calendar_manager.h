#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
}

namespace game {

class DragCalendarDoor;

// The level-1 clock-shop calendar: counts the date triggers that hold their right piece
// and, with exactly two of them and the marker on the right day, chimes, swings the
// door open, makes `win` tappable and saves. A calendar solved in an earlier run opens
// as it is created, without the chime.
class CalendarManager : public engine::Component {
 public:
  static constexpr int kDateTriggers = 2;  // a third satisfied trigger does not solve

  static inline bool dayCorrect =
      false;                          // the marker stands on the right day; cleared by every load
  static inline bool Solved = false;  // key "01.Calendar"

  int yearNo = 0;  // date triggers holding their piece now
  // Scene values.
  engine::Ref<engine::GameObject> win;     // its collider is enabled once open
  engine::Ref<engine::GameObject> marker;  // its collider is disabled once open
  engine::Ref<DragCalendarDoor> dragDoor;
  std::vector<engine::Ref<engine::GameObject>> redundant;  // destroyed once open
  engine::Ref<engine::GameObject> dates;                   // kept for the scenes; unread
  engine::Ref<engine::GameObject> ticket;                  // kept for the scenes; unread

  void AddInt() { ++yearNo; }
  void RemoveInt() { --yearNo; }
  // The opened look; ends with this object's destruction, so it runs once.
  void CalenarIsOpen();

  void Awake() override;
  void OnEnable() override { yearNo = 0; }
  void Start() override { yearNo = 0; }
  void Update() override;
};

}  // namespace game
