#pragma once

#include "engine/math/vector3.h"
#include "scenes/support/scene_builder.h"

namespace engine {
class Transform;
}

namespace game {

class ClockShopClockManager;

// Where the machine's parts stand, in the machine's space ("ClockMachine", facing the
// camera along +z). The hub's close-up leaves the camera 6 units before the machine.
struct ClockMachineLayout {
  static constexpr engine::Vector3 kClock{0, 1.0f, -0.1f};
  static constexpr float kMinuteLength = 0.75f;
  static constexpr float kHourLength = 0.42f;
  static constexpr engine::Vector3 kMagnet{-2.4f, -0.2f, 0};
  static constexpr float kMagnetReach = 0.45f;  // the magnet's aim, along its up axis
  static constexpr engine::Vector3 kNeedle{-1.4f, -0.2f, -0.05f};
  static constexpr engine::Vector3 kWinder{2.4f, -0.2f, 0};
  static constexpr engine::Vector3 kGems{0, -1.0f, -0.5f};
  static constexpr engine::Vector3 kRaven{1.6f, 1.25f, 0.1f};
  // The magnet's up axis at the needle's aim: straight left.
  static constexpr float kMagnetGoalDegrees = 180;
  // The time on the clock that wakes the funnel: ten past eight.
  static constexpr float kGoalHour = 8;
  static constexpr float kGoalMinute = 10;
};

// The clock machine of the level-2 shop: the clock with its hands (set by dragging the
// minute hand) and the two hand aims, the magnet with the needle and its small gear, the
// winding handle with its cogwheel, the gem board under the glass lid, the gear train
// behind it, the funnel, and the raven at the clock.
// camera: the main camera, whose view the glass lid answers.
ClockShopClockManager* BuildClockMachinePiece(SceneBuilder& b, engine::GameObject* parent,
                                              const engine::Vector3& localPosition,
                                              engine::Transform* camera);

}  // namespace game
