#pragma once

#include "engine/core/ref.h"
#include "framework/rooms/room.h"

namespace game {

class PlayForestAmbience;

// The house of level 1 (the steam machine's room), entered from the hub and left by
// the back button. Its puzzles are dragged sideways, so it raises the swipe thresholds.
class House01 : public Room {
 public:
  engine::Ref<PlayForestAmbience> forAmb;  // the level's forest, restarted on leaving

  void Enter() override;
  void Exit(Name toRoom) override;
};

}  // namespace game
