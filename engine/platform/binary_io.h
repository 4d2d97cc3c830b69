#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text);

// Little-endian writer over a fixed buffer or a growing one. Strings are their UTF-8
// byte count as a 7-bit-encoded integer, then the bytes. A value that does not fit a
// fixed buffer is not written at all (no partial value) and the writer turns !ok().
class BinaryWriter {
 public:
  explicit BinaryWriter(std::span<std::uint8_t> fixed);
  // Writes at the position, growing the vector as needed. The vector must outlive us.
  explicit BinaryWriter(std::vector<std::uint8_t>& growing);

  bool WriteInt32(std::int32_t value);
  bool WriteUInt32(std::uint32_t value);
  bool WriteByte(std::uint8_t value);
  bool WriteBool(bool value) { return WriteByte(value ? 1 : 0); }
  bool WriteFloat(float value);
  bool Write7BitEncodedInt(std::uint32_t value);
  bool WriteString(std::string_view utf8);
  bool WriteBytes(std::span<const std::uint8_t> bytes);

  std::size_t position() const { return position_; }
  // Refused past the end of a fixed buffer (or past the size of a growing one).
  bool SetPosition(std::size_t position);
  bool ok() const { return ok_; }
  void ClearError() { ok_ = true; }

 private:
  bool Put(const std::uint8_t* data, std::size_t size);
  bool Fits(std::size_t size) const;

  std::span<std::uint8_t> fixed_;
  std::vector<std::uint8_t>* growing_ = nullptr;
  std::size_t position_ = 0;
  bool ok_ = true;
};

// Little-endian reader over bytes it does not own. Every read is bounds-checked: a value,
// a length or a string that would run past the end, or a string that is not UTF-8, is
// an empty result, leaves the position where it was, and turns the reader !ok().
class BinaryReader {
 public:
  explicit BinaryReader(std::span<const std::uint8_t> data) : data_(data) {}

  std::optional<std::int32_t> ReadInt32();
  std::optional<std::uint32_t> ReadUInt32();
  std::optional<std::uint8_t> ReadByte();
  // Any non-zero byte reads true.
  std::optional<bool> ReadBool();
  std::optional<float> ReadFloat();
  // At most five bytes; a value above 32 bits is refused.
  std::optional<std::uint32_t> Read7BitEncodedInt();
  std::optional<std::string> ReadString();
  std::optional<std::span<const std::uint8_t>> ReadBytes(std::size_t count);

  std::size_t position() const { return position_; }
  std::size_t remaining() const { return data_.size() - position_; }
  std::size_t size() const { return data_.size(); }
  bool SetPosition(std::size_t position);
  bool ok() const { return ok_; }
  void ClearError() { ok_ = true; }

 private:
  bool Take(std::size_t size, const std::uint8_t*& out);

  std::span<const std::uint8_t> data_;
  std::size_t position_ = 0;
  bool ok_ = true;
};

}  // namespace engine
