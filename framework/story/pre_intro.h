#pragma once

#include "framework/rooms/room.h"

namespace game {

// The black room before the intro: a chapter text for the sister, then the intro.
class PreIntro : public Room {
 public:
  void Enter() override;
  void Exit(Name toRoom) override;
};

}  // namespace game
