#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "framework/rooms/room.h"

namespace engine {
class BinaryReader;
class BinaryWriter;
}  // namespace engine

namespace game {

// Used only by the legacy records below.
enum class Sister : std::int32_t { None = 0, Brenna = 1, Isolde = 2 };

// A property over a static field: the write stores the value, then rewrites the image.
#define CLOCKWORLD_LEGACY_PROPERTY(Type, Name, field) \
  static Type Name() { return field; }                \
  static void Set##Name(Type value) {                 \
    field = value;                                    \
    Save::Write();                                    \
  }

// The legacy model of the level-1 state: typed static records with a fixed binary
// layout, connected to nothing. The game's progress is SaveSystem's.
class Save {
 public:
  class System {
   public:
    static inline std::int32_t version = 0;
    static inline std::string language;
    CLOCKWORLD_LEGACY_PROPERTY(std::int32_t, Version, version)
    CLOCKWORLD_LEGACY_PROPERTY(std::string, Language, language)
    static void Write(engine::BinaryWriter& writer);
    static bool Read(engine::BinaryReader& reader);
  };

  class Global {
   public:
    static inline ::game::Sister sister = ::game::Sister::None;
    static inline Room::Name _roomName = Room::Name::None;
    static inline float playTime = 0;  // seconds
    CLOCKWORLD_LEGACY_PROPERTY(::game::Sister, Sister, sister)
    CLOCKWORLD_LEGACY_PROPERTY(Room::Name, RoomName, _roomName)
    CLOCKWORLD_LEGACY_PROPERTY(float, PlayTime, playTime)
    static void Write(engine::BinaryWriter& writer);
    static bool Read(engine::BinaryReader& reader);
  };

  // Groups the level-1 records.
  class Lvl1 {
   public:
    Lvl1() = default;

    class Hub {
     public:
      static inline std::int32_t hour = 0;
      static inline std::int32_t minute = 0;
      CLOCKWORLD_LEGACY_PROPERTY(std::int32_t, Hour, hour)
      CLOCKWORLD_LEGACY_PROPERTY(std::int32_t, Minute, minute)
      static void Write(engine::BinaryWriter& writer);
      static bool Read(engine::BinaryReader& reader);
    };

    class ClockShop {
     public:
      static inline bool radio_On = false;
      static inline float radio_Slider = 0;
      static inline std::int32_t floor = 0;
      static inline std::int32_t calendar_Day = 0;
      static inline std::int32_t calendar_Month = 0;
      static inline std::int32_t calendar_Year = 0;
      static inline bool calendar_Solved = false;
      static inline bool calendar_Open = false;
      CLOCKWORLD_LEGACY_PROPERTY(bool, Radio_On, radio_On)
      CLOCKWORLD_LEGACY_PROPERTY(float, Radio_Slider, radio_Slider)
      CLOCKWORLD_LEGACY_PROPERTY(std::int32_t, Floor, floor)
      CLOCKWORLD_LEGACY_PROPERTY(std::int32_t, Calendar_Day, calendar_Day)
      CLOCKWORLD_LEGACY_PROPERTY(std::int32_t, Calendar_Month, calendar_Month)
      CLOCKWORLD_LEGACY_PROPERTY(std::int32_t, Calendar_Year, calendar_Year)
      CLOCKWORLD_LEGACY_PROPERTY(bool, Calendar_Solved, calendar_Solved)
      CLOCKWORLD_LEGACY_PROPERTY(bool, Calendar_Open, calendar_Open)
      static void Write(engine::BinaryWriter& writer);
      static bool Read(engine::BinaryReader& reader);
    };

    class House {
     public:
      static inline std::int32_t floor = 0;
      static inline bool bells_Solved = false;
      static inline std::int32_t barrel_Damage = 0;
      static inline bool found_Text_01 = false;
      static inline bool found_Text_02 = false;
      static inline bool found_Text_03 = false;
      CLOCKWORLD_LEGACY_PROPERTY(std::int32_t, Floor, floor)
      CLOCKWORLD_LEGACY_PROPERTY(bool, Bells_Solved, bells_Solved)
      CLOCKWORLD_LEGACY_PROPERTY(std::int32_t, Barrel_Damage, barrel_Damage)
      CLOCKWORLD_LEGACY_PROPERTY(bool, FoundText01, found_Text_01)
      CLOCKWORLD_LEGACY_PROPERTY(bool, Found_Text_02, found_Text_02)
      CLOCKWORLD_LEGACY_PROPERTY(bool, Found_Text_03, found_Text_03)
      static void Write(engine::BinaryWriter& writer);
      static bool Read(engine::BinaryReader& reader);
    };

    class Well {
     public:
      static inline float height = 0;
      static inline std::int32_t puzzle_Symbol_01 = 0;
      static inline std::int32_t puzzle_Symbol_02 = 0;
      static inline std::int32_t puzzle_Symbol_03 = 0;
      static inline std::int32_t puzzle_Symbol_04 = 0;
      static inline std::int32_t puzzle_Symbol_05 = 0;
      static inline bool puzzle_Solved = false;
      static inline bool found_Key = false;
      CLOCKWORLD_LEGACY_PROPERTY(float, Height, height)
      CLOCKWORLD_LEGACY_PROPERTY(std::int32_t, Puzzle_Symbol_01, puzzle_Symbol_01)
      CLOCKWORLD_LEGACY_PROPERTY(std::int32_t, Puzzle_Symbol_02, puzzle_Symbol_02)
      CLOCKWORLD_LEGACY_PROPERTY(std::int32_t, Puzzle_Symbol_03, puzzle_Symbol_03)
      CLOCKWORLD_LEGACY_PROPERTY(std::int32_t, Puzzle_Symbol_04, puzzle_Symbol_04)
      CLOCKWORLD_LEGACY_PROPERTY(std::int32_t, Puzzle_Symbol_05, puzzle_Symbol_05)
      CLOCKWORLD_LEGACY_PROPERTY(bool, Puzzle_Solved, puzzle_Solved)
      CLOCKWORLD_LEGACY_PROPERTY(bool, Found_Key, found_Key)
      static void Write(engine::BinaryWriter& writer);
      static bool Read(engine::BinaryReader& reader);
    };

    class TrainStation {
     public:
      static inline bool insertedKey = false;
      static inline bool puzzle_Solved = false;
      CLOCKWORLD_LEGACY_PROPERTY(bool, InsertedKey, insertedKey)
      CLOCKWORLD_LEGACY_PROPERTY(bool, Puzzle_Solved, puzzle_Solved)
      static void Write(engine::BinaryWriter& writer);
      static bool Read(engine::BinaryReader& reader);
    };

    // Hub, ClockShop, House, Well, TrainStation.
    static void WriteAll(engine::BinaryWriter& writer);
    static bool ReadAll(engine::BinaryReader& reader);
  };

  // Builds the image and drops it: the model has nowhere to put it.
  static void Write();
  // The image Write builds (88 bytes with an empty language).
  static std::vector<std::uint8_t> Image();
  // Reads from the model's own buffer of 20 zero bytes, shorter than the records.
  static void Read();
  // Reads the records in order from the bytes; the first field that does not fit ends
  // the reading, and it and every later field keep their values. False when it ended
  // early.
  static bool Read(std::span<const std::uint8_t> bytes);
};

#undef CLOCKWORLD_LEGACY_PROPERTY

}  // namespace game
