#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace game {

// Base of every room of a level: the manager activates one at a time and tells it
// when it is entered, left and faded out.
class Room : public engine::Component {
 public:
  enum class Name : std::int32_t {
    None = 0,
    Intro = 1,
    _01_Hub = 2,
    _01_Clockshop = 3,
    _01_House = 4,
    _01_Well = 5,
    _01_TicketBooth = 6,
    PreIntro = 7,
    EndText = 8,
    _02_Hub = 9,
    _02_Clockshop_Day = 10,
    _02_Clockshop_Night = 11,
    _02_House = 12,
    _02_PostOffice = 13,
    _03_Hub = 14,
    _03_Clockshop = 15,
    _03_House = 16,
    _03_PostOffice = 17,
    _03_Tower = 18,
    ExitToIntro = 19,
  };

  // The room's furnishing per sister; only the played sister's is active.
  engine::Ref<engine::GameObject> brennaPrefab;
  engine::Ref<engine::GameObject> isoldePrefab;

  virtual void Enter() {}
  virtual void Exit(Name /*toRoom*/) {}
  virtual void FadedOut() {}
};

}  // namespace game
