#pragma once

#include "engine/core/ref.h"
#include "framework/rooms/room.h"

namespace game {

class PlayForestAmbience;

// The well of level 1, entered from the hub and left by the back button (turned on its
// side: the way out of a well is up).
class Well01 : public Room {
 public:
  engine::Ref<PlayForestAmbience> forAmb;  // the level's forest, restarted on leaving

  void Enter() override;
  void Exit(Name toRoom) override;
};

}  // namespace game
