#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "framework/fade/fade.h"
#include "framework/fade/vignette.h"

namespace game {

// Base of every room of a level: the manager activates one at a time and tells it
// when it is entered, left and faded out. Enabling a room enters it.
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

  // Durations of a change of room that leaves this room.
  Fade::Timing fadeTiming;
  Vignette::Settings vignetteSettings;
  // The room's furnishing per sister; only the played sister's is active.
  engine::Ref<engine::GameObject> brennaPrefab;
  engine::Ref<engine::GameObject> isoldePrefab;

  // Every room class overrides Enter and Exit; Exit ends with RoomManager::ChangeRoom.
  virtual void Enter() {}
  virtual void Exit(Name /*toRoom*/) {}
  virtual void FadedOut() {}

  // The name of this object's class; None (logged once) for a class the table lacks.
  Name RoomName() const;
  // Activates the played sister's content and deactivates the other's.
  void Load();

  // The enumeration's own spelling ("_01_Hub"); "?" outside it.
  static std::string_view ToString(Name name);
  // The class-to-name table: the only place where a room class gets its name.
  static Name NameOfClass(std::string_view className);

  void OnEnable() override;

 private:
  mutable bool nameResolved_ = false;
  mutable Name name_ = Name::None;
};

}  // namespace game
