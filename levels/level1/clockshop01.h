#pragma once

#include "engine/core/ref.h"
#include "framework/rooms/room.h"

namespace game {

class PlayForestAmbience;

// The clock shop of level 1, entered from the hub and left by the back button.
class Clockshop01 : public Room {
 public:
  engine::Ref<PlayForestAmbience> forAmb;  // the level's forest, restarted on leaving

  void Enter() override;
  void Exit(Name toRoom) override;
};

}  // namespace game
