#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class GameObject;
}

namespace game {

// Counts the dial crank's whole turns in one grab and sets off the scare (a gunshot, a
// flash and a map) when they follow the sequence: three back, two on, one back, seven on.
// One turn off the sequence spoils it until the scene is loaded again.
class JackInBoxManager : public engine::Component {
 public:
  engine::Ref<engine::GameObject> flash;         // shown for a second by the scare
  engine::Ref<engine::GameObject> map;           // shown by the scare, and stays
  engine::Ref<engine::GameObject> boxHandle;     // the crank; its changed flag gates the count
  engine::Ref<engine::GameObject> targetHandle;  // its rotation is the crank's rest
  float speed = 90;                              // degrees per second of the turn back

  static constexpr int kTurns = 13;
  // The net count (clockwise +1, counterclockwise -1) expected after each turn.
  static constexpr std::array<int, kTurns> kExpected{-1, -2, -3, -2, -1, -2, -1, 0, 1, 2, 3, 4, 5};
  static constexpr float kFlashSeconds = 1;

  void AddInt();
  void RemoveInt();
  void AddTurn() { ++countTurns_; }
  // Zeroes the counts (the sequence's spoiling stays) and turns the crank toward its
  // rest for this one frame.
  void Reset();

  int countRot() const { return countRot_; }
  int countTurns() const { return countTurns_; }
  bool corRot() const { return corRot_; }
  bool hasTriggered() const { return hasTriggered_; }

  void Update() override;

 private:
  void Count(int step);
  engine::Routine Scare();

  int countRot_ = 0;
  int countTurns_ = 0;
  bool corRot_ = true;  // only ever cleared
  bool hasTriggered_ = false;
};

}  // namespace game
