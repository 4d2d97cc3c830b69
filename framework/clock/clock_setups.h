#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "framework/clock/clock.h"

namespace engine {
class GameObject;
}

namespace game {

// Starts the clock on its object at the played sister's time when enabled.
class SetClockTime : public engine::Component {
 public:
  Clock::Time brennaStartTime;
  Clock::Time isoldeStartTime;

  void OnEnable() override;
};

// Hands a minute hand over to its animation once the scene starts.
class ClockHandsSolution : public engine::Component {
 public:
  engine::Ref<engine::GameObject> minuteHand;  // carries the animator

  void Start() override;
};

}  // namespace game
