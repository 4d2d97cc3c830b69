#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game {

class VerticalSwipeCam;

// The notch sound of a turning part: sounds the sister's event when the angle enters
// the window around a notch of another slice than the one last sounded.
class SoundWheel : public engine::Component {
 public:
  std::string brennaSound;
  std::string isoldeSound;
  bool isLevel3 = false;              // also sends the tower camera's height
  engine::Ref<VerticalSwipeCam> cam;  // the tower's camera (level 3)
  float towerRange = 0;               // last camera height sent
  int division = 12;                  // notches per full turn
  float triggerAngle = 30;            // degrees, width of the window round each notch
  int currentTrigger = -1;            // slice last sounded; -1 outside every window
  bool firstSound = false;            // false until the first call

  float SliceAngle() const { return 360.0f / static_cast<float>(division); }
  float HalfTriggerAngle() const { return triggerAngle * 0.5f; }

  // Angle in degrees, any range. The first call only records where the part stands.
  void SetAngle(float angle);

  void Awake() override;
};

// Feeds its object's local z rotation to the sound wheel on the same object, late in
// every frame.
class ClockHandAnimationSound : public engine::Component {
 public:
  engine::Ref<SoundWheel> soundWheel;  // found when enabled
  bool tick = true;

  void OnEnable() override;
  void LateUpdate() override;
};

}  // namespace game
