#pragma once

#include "engine/core/ref.h"
#include "framework/rooms/room.h"

namespace game {

class PlayForestAmbience;
class VerticalSwipeCam;

// The well of level 1, entered from the hub and left by the back button (turned on its
// side: the way out of a well is up). Its treasure machine gives the ticket-booth button.
class Well01 : public Room {
 public:
  // Carries the underwater ambience and the height parameter; empty when the well fits
  // the close-up, and then the room's own object carries them.
  engine::Ref<VerticalSwipeCam> verticalSwipeCam;
  engine::Ref<PlayForestAmbience> forAmb;  // the level's forest, restarted on leaving

  void Enter() override;
  void Exit(Name toRoom) override;
};

}  // namespace game
