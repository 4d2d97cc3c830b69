#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/math/vector3.h"

namespace game {

// A part slid up and down between two world heights under the finger, with a sliding
// sound that follows its speed. Reads the pointer itself: nothing blocks it.
class Drag1 : public engine::Component {
 public:
  engine::Vector3 screenSpace{};  // the part on screen at the grab; its z is the depth
  engine::Vector3 offset{};       // world: part minus the finger's world point at the grab
  engine::Vector3 previousPos{};
  float percentageVal = 0;      // world units per second over the last frame
  float percentageValNew = 0;   // the last "percentage" sent
  std::string eventAurixStart;  // at the grab, then evenAurixPress
  std::string eventAUrixStop;   // at the release, then evenAurixRelease
  std::string evenAurixPress;
  std::string evenAurixRelease;
  float posX = 0;  // world, before the first frame
  float posY = 0;
  float min = 0;  // world y
  float max = 0;
  bool isActive = false;

  bool IveBeenTapped() const;

  void Start() override;
  void Update() override;

 private:
  engine::Vector3 FingerWorldPoint() const;
};

}  // namespace game
