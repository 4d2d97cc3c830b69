#pragma once

#include "engine/core/ref.h"
#include "framework/rooms/room.h"

namespace game {

class PlayForestAmbience;
class VerticalSwipeCam;

// The clock shop of level 1 with its calendar, entered from the hub and left by the back
// button. Its swipe camera plays the shop's ambience and hides the back button when
// swiped away from the start; it moves only while the shop is shown.
class Clockshop01 : public Room {
 public:
  engine::Ref<game::VerticalSwipeCam> VerticalSwipeCam;  // scene value
  engine::Ref<PlayForestAmbience> forAmb;                // the level's forest, restarted on leaving

  void Enter() override;
  void Exit(Name toRoom) override;
  void FadedOut() override;
};

}  // namespace game
