#pragma once

#include "levels/level3/level3_room.h"

namespace game {

// The clock shop of 1937 with its generator; it keeps the hub's swipe threshold.
class Clockshop03 : public Level3Room {
 public:
  void Enter() override;
  // The shop's door sounds the same both ways.
  void Exit(Name toRoom) override;
};

}  // namespace game
