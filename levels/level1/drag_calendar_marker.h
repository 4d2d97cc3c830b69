#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace game {

// The calendar's day marker, dragged from day to day of the month and read on release:
// let go on the right day it sets CalendarManager::dayCorrect, and a new grab clears it.
// It reads the pointer itself, so the input service's blocking does not stop it.
class DragCalendarMarker : public engine::Component {
 public:
  static constexpr int kSolvedDay = 17;           // day child a solved calendar shows
  static constexpr float kRightDayRange = 0.02f;  // world units from rightDay

  // Scene values.
  engine::Ref<engine::Transform> days;      // its children are the day places, in order
  engine::Ref<engine::Transform> rightDay;  // the answer

  std::vector<engine::Ref<engine::Transform>> dayTransforms;  // days' children
  bool isActive = false;                                      // held
  bool triggeredDay = false;                                  // let go on the right day

  // The day place nearest (the first of equals) to the pointer's world point at the
  // days' depth; the marker's own place without a main camera or days.
  engine::Vector3 GetClosestDayPos() const;
  bool IveBeenTapped() const;

  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  void PostBySister(const char* brenna, const char* isolde);

  engine::Ref<engine::Collider> collider_;
};

}  // namespace game
