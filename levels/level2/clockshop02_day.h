#pragma once

#include "engine/core/ref.h"
#include "framework/rooms/room.h"

namespace engine {
class GameObject;
}

namespace game {

class PlayForestAmbience;
class VerticalSwipeCam;

// The level-2 clock shop by day, entered while the hub clock shows its opening hours.
// After the first sister's night visit the raven and the gems are gone from it.
class Clockshop02_Day : public Room {
 public:
  engine::Ref<game::VerticalSwipeCam> VerticalSwipeCam;  // may be empty
  engine::Ref<PlayForestAmbience> forAmb;
  engine::Ref<engine::GameObject> raven;
  engine::Ref<engine::GameObject> gems;

  void Enter() override;
  void Exit(Name toRoom) override;
};

}  // namespace game
