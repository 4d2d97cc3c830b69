#pragma once

#include "engine/core/ref.h"
#include "framework/rooms/room.h"

namespace game {

class PlayForestAmbience;
class VerticalSwipeCam;

// The post office of level 2, entered from the hub and left by the back button: its
// boxes, the envelope to post and the letter with the clock shop's secret key.
class PostOffice02 : public Room {
 public:
  engine::Ref<game::VerticalSwipeCam> VerticalSwipeCam;  // carries the rain inside
  engine::Ref<PlayForestAmbience> forAmb;

  void Enter() override;
  void Exit(Name toRoom) override;
};

}  // namespace game
