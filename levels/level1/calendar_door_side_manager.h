#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// Shows the face of the calendar door that the main camera sees: the front objects while
// the door's forward and the camera's agree to `visibility` (a dot product), else the back.
class CalendarDoorSideManager : public engine::Component {
 public:
  // Scene values.
  engine::Ref<engine::Transform> forwardPointer;  // the door
  std::vector<engine::Ref<engine::GameObject>> frontObjects;
  std::vector<engine::Ref<engine::GameObject>> backObject;
  float visibility = 0;  // dot product at and above which the front shows

  bool Front() const { return front; }

  void OnEnable() override { SortSides(); }
  void LateUpdate() override;

 private:
  void SortSides();

  bool front = false;
};

}  // namespace game
