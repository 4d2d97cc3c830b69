#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

class CalendarManager;

// One of the calendar's date triggers: a trigger volume that counts, on its manager, a
// collider carrying its tag while the two overlap.
class TriggerDate : public engine::Component {
 public:
  engine::Ref<engine::GameObject> calManO;  // scene value: carries the CalendarManager
  engine::Ref<CalendarManager> calMan;      // looked up before the first frame
  std::string tagName;                      // scene value: the tag that counts
  engine::Ref<engine::GameObject> trigger;  // kept for the scenes; unread
  bool isStation = false;                   // kept for the scenes; unread

  void Start() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;

 private:
  bool Counts(const engine::Collider* other) const;
};

}  // namespace game
