#pragma once

#include "levels/level3/level3_room.h"

namespace game {

// The post office of 1937; its ambience plays on the room itself.
class PostOffice03 : public Level3Room {
 public:
  void Enter() override;
  void Exit(Name toRoom) override;
};

}  // namespace game
