#pragma once

#include "engine/core/ref.h"
#include "framework/rooms/room.h"

namespace game {

class PlayForestAmbience;
class VerticalSwipeCam;

// The house of level 2, seen from its basement: entered from the hub and left by the
// back button. Its swipe camera moves only while the basement is shown.
class House02 : public Room {
 public:
  engine::Ref<game::VerticalSwipeCam> VerticalSwipeCam;
  engine::Ref<PlayForestAmbience> forAmb;

  void Enter() override;
  void Exit(Name toRoom) override;
  void FadedOut() override;
};

}  // namespace game
