/*
 * Checks UTF-8 and moves numbers, strings and raw bytes to and from little-endian buffers. Writes
 * pass through Put and reads through Take, except that the 7-bit integer walks the bytes itself. A
 * failed read or write latches ok_ to false until ClearError, so a caller can run a series of
 * calls and test ok() once at the end. Both classes keep position_ within the buffer, and the size
 * checks depend on that.
 */
#include "engine/platform/binary_io.h"

#include <bit>
#include <cstring>

namespace engine {

// The lead byte gives the length and the top bits, and each following byte adds six more: E2 82 AC
// builds 0x2, 0x82, then 0x20AC.
bool IsValidUtf8(std::string_view text) {
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  std::size_t n = text.size();
  std::size_t i = 0;
  while (i < n) {
    unsigned char c = s[i];
    if (c < 0x80) {
      ++i;
      continue;
    }
    std::size_t len;
    std::uint32_t cp;
    if ((c & 0xE0) == 0xC0) {
      len = 2;
      cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      len = 3;
      cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      len = 4;
      cp = c & 0x07;
    } else {
      return false;
    }
    if (n - i < len) return false;
    for (std::size_t k = 1; k < len; ++k) {
      if ((s[i + k] & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (s[i + k] & 0x3F);
    }
    // Indexed by length: the smallest code point that needs that many bytes. C0 80 decodes to 0,
    // below 0x80, and is refused as overlong.
    static constexpr std::uint32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += len;
  }
  return true;
}

// ---- BinaryWriter -----------------------------------------------------------------------

BinaryWriter::BinaryWriter(std::span<std::uint8_t> fixed) : fixed_(fixed) {}
// Starts at position 0, so existing contents are overwritten rather than appended to.
BinaryWriter::BinaryWriter(std::vector<std::uint8_t>& growing) : growing_(&growing) {}

bool BinaryWriter::Fits(std::size_t size) const {
  if (growing_) return size <= growing_->max_size() - position_;
  // Subtracting can't wrap while position_ is within the buffer, whereas position_ + size could
  // for a huge size.
  return size <= fixed_.size() - position_;
}

bool BinaryWriter::Put(const std::uint8_t* data, std::size_t size) {
  if (!Fits(size)) {
    ok_ = false;
    return false;
  }
  if (size == 0) return true;
  if (growing_) {
    // Grows only past the current end, so a write after moving back overwrites in place and keeps
    // the bytes behind it.
    if (growing_->size() < position_ + size) growing_->resize(position_ + size);
    std::memcpy(growing_->data() + position_, data, size);
  } else {
    std::memcpy(fixed_.data() + position_, data, size);
  }
  position_ += size;
  return true;
}

bool BinaryWriter::WriteUInt32(std::uint32_t v) {
  const std::uint8_t b[4] = {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
                             static_cast<std::uint8_t>(v >> 16),
                             static_cast<std::uint8_t>(v >> 24)};
  return Put(b, 4);
}
bool BinaryWriter::WriteInt32(std::int32_t v) { return WriteUInt32(static_cast<std::uint32_t>(v)); }
bool BinaryWriter::WriteByte(std::uint8_t v) { return Put(&v, 1); }
bool BinaryWriter::WriteFloat(float v) { return WriteUInt32(std::bit_cast<std::uint32_t>(v)); }

namespace {
// The low seven bits go first, with the top bit marking that more follow: 300 becomes AC 02.
// Thirty-two bits need at most five bytes.
std::size_t Encode7Bit(std::uint32_t v, std::uint8_t out[5]) {
  std::size_t n = 0;
  while (v >= 0x80) {
    out[n++] = static_cast<std::uint8_t>(v | 0x80);
    v >>= 7;
  }
  out[n++] = static_cast<std::uint8_t>(v);
  return n;
}
}  // namespace

bool BinaryWriter::Write7BitEncodedInt(std::uint32_t v) {
  std::uint8_t b[5];
  return Put(b, Encode7Bit(v, b));
}

bool BinaryWriter::WriteString(std::string_view s) {
  if (s.size() > 0x7FFFFFFF) {
    ok_ = false;
    return false;
  }
  std::uint8_t prefix[5];
  std::size_t n = Encode7Bit(static_cast<std::uint32_t>(s.size()), prefix);
  // Length and bytes go in together or not at all.
  if (!Fits(n + s.size())) {
    ok_ = false;
    return false;
  }
  Put(prefix, n);
  return Put(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
}

bool BinaryWriter::WriteBytes(std::span<const std::uint8_t> bytes) {
  return Put(bytes.data(), bytes.size());
}

bool BinaryWriter::SetPosition(std::size_t position) {
  std::size_t limit = growing_ ? growing_->size() : fixed_.size();
  // A refused move leaves ok_ unchanged.
  if (position > limit) return false;
  position_ = position;
  return true;
}

// ---- BinaryReader -----------------------------------------------------------------------

bool BinaryReader::Take(std::size_t size, const std::uint8_t*& out) {
  if (size > data_.size() - position_) {
    ok_ = false;
    return false;
  }
  out = data_.data() + position_;
  position_ += size;
  return true;
}

std::optional<std::uint32_t> BinaryReader::ReadUInt32() {
  const std::uint8_t* b;
  if (!Take(4, b)) return std::nullopt;
  // Widening first keeps the shift by 24 out of a signed int's sign bit.
  return static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
         static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
}

std::optional<std::int32_t> BinaryReader::ReadInt32() {
  std::optional<std::uint32_t> u = ReadUInt32();
  if (!u) return std::nullopt;
  return static_cast<std::int32_t>(*u);
}

std::optional<std::uint8_t> BinaryReader::ReadByte() {
  const std::uint8_t* b;
  if (!Take(1, b)) return std::nullopt;
  return *b;
}

std::optional<bool> BinaryReader::ReadBool() {
  std::optional<std::uint8_t> b = ReadByte();
  if (!b) return std::nullopt;
  return *b != 0;
}

std::optional<float> BinaryReader::ReadFloat() {
  std::optional<std::uint32_t> u = ReadUInt32();
  if (!u) return std::nullopt;
  return std::bit_cast<float>(*u);
}

std::optional<std::uint32_t> BinaryReader::Read7BitEncodedInt() {
  std::uint32_t value = 0;
  // Advances a copy so that a failed read leaves position_ in place.
  std::size_t p = position_;
  for (int shift = 0; shift < 35; shift += 7) {
    if (p >= data_.size()) break;
    std::uint8_t b = data_[p++];
    // The fifth byte supplies bits 28 to 31 only; the limit also rules out its continuation bit,
    // so there is no sixth byte.
    if (shift == 28 && b > 0x0F) break;  // more than 32 bits
    value |= static_cast<std::uint32_t>(b & 0x7F) << shift;
    if ((b & 0x80) == 0) {
      position_ = p;
      return value;
    }
  }
  ok_ = false;
  return std::nullopt;
}

std::optional<std::string> BinaryReader::ReadString() {
  // The prefix read moves position_, so later failures must put it back.
  const std::size_t start = position_;
  std::optional<std::uint32_t> length = Read7BitEncodedInt();
  if (!length || *length > 0x7FFFFFFF) {
    position_ = start;
    ok_ = false;
    return std::nullopt;
  }
  const std::uint8_t* bytes;
  if (!Take(*length, bytes)) {
    position_ = start;
    return std::nullopt;
  }
  // Reached only once the bytes are known to exist, so a false length can't cause a large
  // allocation.
  std::string s(reinterpret_cast<const char*>(bytes), *length);
  if (!IsValidUtf8(s)) {
    position_ = start;
    ok_ = false;
    return std::nullopt;
  }
  return s;
}

std::optional<std::span<const std::uint8_t>> BinaryReader::ReadBytes(std::size_t count) {
  const std::uint8_t* b;
  if (!Take(count, b)) return std::nullopt;
  // A view into the reader's data, valid only while those bytes live.
  return std::span<const std::uint8_t>(b, count);
}

bool BinaryReader::SetPosition(std::size_t position) {
  if (position > data_.size()) return false;
  position_ = position;
  return true;
}

}  // namespace engine
