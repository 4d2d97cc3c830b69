#pragma once

#include "engine/core/ref.h"
#include "framework/rooms/room.h"

namespace game {

class CageCreak;
class PlayForestAmbience;
class SteamMachine;
class VerticalSwipeCam;

// The house of level 1, entered from the hub and left by the back button: the first
// sister's steam machine, lamp and moth, the second sister's squeaking cage. Its puzzles
// are dragged sideways, so it raises the swipe thresholds while it is shown.
class House01 : public Room {
 public:
  // May be empty: the back button then has no camera that hides it.
  engine::Ref<game::VerticalSwipeCam> VerticalSwipeCam;
  engine::Ref<PlayForestAmbience> forAmb;  // the level's forest, restarted on leaving
  engine::Ref<SteamMachine> sMach;
  engine::Ref<CageCreak> cCreak;

  void Enter() override;
  void Exit(Name toRoom) override;
};

}  // namespace game
