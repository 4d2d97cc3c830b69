#pragma once

#include "engine/core/ref.h"
#include "framework/rooms/room.h"

namespace game {

class PlayForestAmbience;

// The level-2 clock shop by night, entered with the secret key outside the opening
// hours; every entry records the visit and saves.
class Clockshop02_Night : public Room {
 public:
  engine::Ref<PlayForestAmbience> forAmb;

  static inline bool HasBeenEntered = false;  // key "02.Night"

  void Enter() override;
  void Exit(Name toRoom) override;
};

}  // namespace game
