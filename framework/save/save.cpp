/*
 * Turns the static fields of the legacy records into one flat run of bytes and back. Nothing in
 * the bytes names a field, so each record's Read has to take the same fields, in the same order
 * and with the same types, as its Write. Image and Read(bytes) put the records in the order
 * System, Global, Lvl1. A read that runs out of bytes returns false, and that stops the whole
 * chain behind it.
 */
#include "framework/save/save.h"

#include <array>

#include "engine/core/debug.h"
#include "engine/platform/binary_io.h"

namespace game {

namespace {

// Each Read* stores into the field only when the whole value is there.
bool ReadInto(engine::BinaryReader& r, std::int32_t& field) {
  auto v = r.ReadInt32();
  if (v) field = *v;
  return v.has_value();
}
bool ReadInto(engine::BinaryReader& r, float& field) {
  auto v = r.ReadFloat();
  if (v) field = *v;
  return v.has_value();
}
bool ReadInto(engine::BinaryReader& r, bool& field) {
  auto v = r.ReadBool();
  if (v) field = *v;
  return v.has_value();
}
bool ReadInto(engine::BinaryReader& r, std::string& field) {
  auto v = r.ReadString();
  if (v) field = std::move(*v);
  return v.has_value();
}
// Enums travel as int32, matching the casts in Global::Write; the number is taken as it is read.
template <typename E>
bool ReadEnum(engine::BinaryReader& r, E& field) {
  auto v = r.ReadInt32();
  if (v) field = static_cast<E>(*v);
  return v.has_value();
}

// The fold over && runs left to right and stops at the first field that fails, so the argument
// order is the byte order. Fields before the failure have already been overwritten.
template <typename... Fields>
bool ReadAllOf(engine::BinaryReader& r, Fields&... fields) {
  return (ReadInto(r, fields) && ...);
}

}  // namespace

void Save::System::Write(engine::BinaryWriter& w) {
  w.WriteInt32(version);
  w.WriteString(language);
}
bool Save::System::Read(engine::BinaryReader& r) { return ReadAllOf(r, version, language); }

void Save::Global::Write(engine::BinaryWriter& w) {
  w.WriteInt32(static_cast<std::int32_t>(sister));
  w.WriteInt32(static_cast<std::int32_t>(_roomName));
  w.WriteFloat(playTime);
}
// Chained by hand because ReadInto has no overload for enums, which ReadAllOf would need.
bool Save::Global::Read(engine::BinaryReader& r) {
  return ReadEnum(r, sister) && ReadEnum(r, _roomName) && ReadInto(r, playTime);
}

void Save::Lvl1::Hub::Write(engine::BinaryWriter& w) {
  w.WriteInt32(hour);
  w.WriteInt32(minute);
}
bool Save::Lvl1::Hub::Read(engine::BinaryReader& r) { return ReadAllOf(r, hour, minute); }

void Save::Lvl1::ClockShop::Write(engine::BinaryWriter& w) {
  w.WriteBool(radio_On);
  w.WriteFloat(radio_Slider);
  w.WriteInt32(floor);
  w.WriteInt32(calendar_Day);
  w.WriteInt32(calendar_Month);
  w.WriteInt32(calendar_Year);
  w.WriteBool(calendar_Solved);
  w.WriteBool(calendar_Open);
}
// Takes 23 bytes: three flags of one byte each, four ints and a float.
bool Save::Lvl1::ClockShop::Read(engine::BinaryReader& r) {
  return ReadAllOf(r, radio_On, radio_Slider, floor, calendar_Day, calendar_Month, calendar_Year,
                   calendar_Solved, calendar_Open);
}

void Save::Lvl1::House::Write(engine::BinaryWriter& w) {
  w.WriteInt32(floor);
  w.WriteBool(bells_Solved);
  w.WriteInt32(barrel_Damage);
  w.WriteBool(found_Text_01);
  w.WriteBool(found_Text_02);
  w.WriteBool(found_Text_03);
}
bool Save::Lvl1::House::Read(engine::BinaryReader& r) {
  return ReadAllOf(r, floor, bells_Solved, barrel_Damage, found_Text_01, found_Text_02,
                   found_Text_03);
}

void Save::Lvl1::Well::Write(engine::BinaryWriter& w) {
  w.WriteFloat(height);
  w.WriteInt32(puzzle_Symbol_01);
  w.WriteInt32(puzzle_Symbol_02);
  w.WriteInt32(puzzle_Symbol_03);
  w.WriteInt32(puzzle_Symbol_04);
  w.WriteInt32(puzzle_Symbol_05);
  w.WriteBool(puzzle_Solved);
  w.WriteBool(found_Key);
}
bool Save::Lvl1::Well::Read(engine::BinaryReader& r) {
  return ReadAllOf(r, height, puzzle_Symbol_01, puzzle_Symbol_02, puzzle_Symbol_03,
                   puzzle_Symbol_04, puzzle_Symbol_05, puzzle_Solved, found_Key);
}

void Save::Lvl1::TrainStation::Write(engine::BinaryWriter& w) {
  w.WriteBool(insertedKey);
  w.WriteBool(puzzle_Solved);
}
bool Save::Lvl1::TrainStation::Read(engine::BinaryReader& r) {
  return ReadAllOf(r, insertedKey, puzzle_Solved);
}

void Save::Lvl1::WriteAll(engine::BinaryWriter& w) {
  Hub::Write(w);
  ClockShop::Write(w);
  House::Write(w);
  Well::Write(w);
  TrainStation::Write(w);
}
bool Save::Lvl1::ReadAll(engine::BinaryReader& r) {
  return Hub::Read(r) && ClockShop::Read(r) && House::Read(r) && Well::Read(r) &&
         TrainStation::Read(r);
}

// With an empty language the records take 5, 12 and 71 bytes, 88 in all. A longer language moves
// every field after it, so no later field has a fixed offset.
std::vector<std::uint8_t> Save::Image() {
  std::vector<std::uint8_t> bytes;
  engine::BinaryWriter writer(bytes);
  System::Write(writer);
  Global::Write(writer);
  Lvl1::WriteAll(writer);
  return bytes;
}

void Save::Write() { (void)Image(); }

void Save::Read() {
  // System takes 5 of these bytes (an empty language is one length byte) and Global 12; the 3 left
  // are too few for Hub's hour. A call therefore zeroes those two records, leaves Lvl1 as it was
  // and logs the warning below.
  static constexpr std::array<std::uint8_t, 20> kZeros{};
  Read(kZeros);
}

// Bytes left over after the last field are no error: a longer input still returns true.
bool Save::Read(std::span<const std::uint8_t> bytes) {
  engine::BinaryReader reader(bytes);
  bool whole = System::Read(reader) && Global::Read(reader) && Lvl1::ReadAll(reader);
  if (!whole) {
    engine::Debug::LogWarning(
        "[Save] Read: the data ends after {0} of its {1} bytes; the later fields keep their "
        "values",
        reader.position(), bytes.size());
  }
  return whole;
}

}  // namespace game
