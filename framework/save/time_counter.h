#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class GameObject;
}

namespace game {

// Counts the seconds of an active game, saving after each one.
class TimeCounter : public engine::Component {
 public:
  static inline int SecondsPlayed = 0;       // key "Time"
  static inline bool DoTheCounting = false;  // set by every load, cleared by the ending

  // Whole minutes played.
  static int Minutes();
  // Minutes as a whole number without separators ("125").
  static std::string GetMinutes();

  void Start() override;

 private:
  engine::Routine Counting();

  engine::WaitForSeconds second{1.0f};  // one wait reused for every step
};

// Switches the time counter's object on.
class StartTimer : public engine::Component {
 public:
  engine::Ref<engine::GameObject> timeCounter;

  void Start() override;
};

// Start-up of a demo build: marks the demo and goes to the title.
class DemoInit : public engine::Component {
 public:
  void Start() override;
};

}  // namespace game
