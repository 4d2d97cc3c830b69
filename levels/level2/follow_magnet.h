#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Transform;
}

namespace game {

class ClockShopClockManager;

// The needle that follows the magnet, with its small gear; reports to the manager when it
// comes to point at its aim (within about 6 degrees) and when it leaves it.
class FollowMagnet : public engine::Component {
 public:
  engine::Ref<engine::Transform> magnetAim;  // on the magnet: where the needle points
  engine::Ref<engine::Transform> miniGear;   // turned with the needle
  engine::Ref<engine::Transform> needleAim;  // the target direction
  engine::Ref<ClockShopClockManager> clockMan;
  bool entered = false;  // the aim is met

  static constexpr float goalRange = 1;            // not read
  static constexpr float threshhold = 0.9944444f;  // cosine of the cone about the aim

  void Update() override;
};

}  // namespace game
