#pragma once

#include "engine/core/ref.h"
#include "levels/level3/level3_room.h"

namespace game {

class MechAnimEnable;

// The house of 1937 with the caged mechanical bird.
class House03 : public Level3Room {
 public:
  engine::Ref<MechAnimEnable> birdAnim;

  void Enter() override;
  // The second sister's bird is the one that moves: its sound stops when she leaves.
  void Exit(Name toRoom) override;
};

}  // namespace game
