#pragma once

#include "levels/level3/level3_room.h"

namespace game {

// The tower, entered once the world lamps have opened its gate; the camera climbs it.
class Tower03 : public Level3Room {
 public:
  // Without a camera set, the first swipe camera among the room's children.
  void Awake() override;
  void Enter() override;
  void Exit(Name toRoom) override;
};

}  // namespace game
