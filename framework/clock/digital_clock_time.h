#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class TypesetBase;
}

namespace game {

// Shows the device's date: the year, month/day and the weekday's English name.
class DigitalClockTime : public engine::Component {
 public:
  int year = 0;
  int month = 0;    // 1 to 12
  int day = 0;      // 1 to 31
  int weekDay = 0;  // Monday 1 to Sunday 7
  engine::Ref<engine::TypesetBase> typesetYear;
  engine::Ref<engine::TypesetBase> typesetDate;
  engine::Ref<engine::TypesetBase> typesetTime;

  void Start() override { Refresh(); }
  void Update() override { Refresh(); }

 private:
  void Refresh();
};

}  // namespace game
