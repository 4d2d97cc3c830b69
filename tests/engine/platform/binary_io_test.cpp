/*
 * Pins the byte format that BinaryWriter produces and BinaryReader takes back, and how both behave
 * when something doesn't fit or isn't valid. The writer works either on a vector that grows or on
 * a fixed buffer. A value that can't be read or written whole is refused and the position stays
 * where it was, which the tests check next to the result.
 */
#include "engine/platform/binary_io.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using namespace engine;
using Bytes = std::vector<std::uint8_t>;

TEST(BinaryIoTest, WritesLittleEndianValuesAndLengthPrefixedStrings) {
  Bytes out;
  BinaryWriter w(out);
  w.WriteInt32(55);
  w.WriteInt32(-2);
  w.WriteBool(true);
  w.WriteFloat(1.0f);
  w.WriteString("Brenna");
  EXPECT_TRUE(w.ok());
  // Four bytes for 55, four for -2 in two's complement, one for true, four for 1.0f (0x3F800000,
  // low byte first), then the length 6 and the six letters: 20 in all.
  EXPECT_EQ(out, (Bytes{0x37, 0,    0,    0, 0xFE, 0xFF, 0xFF, 0xFF, 1,   0,
                        0,    0x80, 0x3F, 6, 'B',  'r',  'e',  'n',  'n', 'a'}));
  BinaryReader r(out);
  EXPECT_EQ(r.ReadInt32(), 55);
  EXPECT_EQ(r.ReadInt32(), -2);
  EXPECT_EQ(r.ReadBool(), true);
  EXPECT_EQ(r.ReadFloat(), 1.0f);
  EXPECT_EQ(r.ReadString(), "Brenna");
  EXPECT_EQ(r.remaining(), 0u);
  EXPECT_TRUE(r.ok());
}

TEST(BinaryIoTest, LengthsUseSevenBitsPerByteLowGroupFirst) {
  struct Case {
    std::uint32_t value;
    Bytes encoded;
  };
  // 300 is 2 * 128 + 44: the low group 44 goes first with the top bit set to say more follows,
  // giving 0xAC, then 2. A full 32-bit value takes five bytes, the last holding only four bits.
  for (const Case& c :
       {Case{0, {0x00}}, Case{127, {0x7F}}, Case{128, {0x80, 0x01}}, Case{300, {0xAC, 0x02}},
        Case{0xFFFFFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}}}) {
    Bytes out;
    BinaryWriter(out).Write7BitEncodedInt(c.value);
    EXPECT_EQ(out, c.encoded) << c.value;
    BinaryReader r(out);
    EXPECT_EQ(r.Read7BitEncodedInt(), c.value);
  }
  // The first ends while its top bit still promises another byte, the second has a bit beyond the
  // 32nd, and the third runs to six bytes.
  for (const Bytes& bad : {Bytes{0x80}, Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x1F},
                           Bytes{0x80, 0x80, 0x80, 0x80, 0x80, 0x01}}) {
    BinaryReader r(bad);
    EXPECT_FALSE(r.Read7BitEncodedInt().has_value());
    EXPECT_EQ(r.position(), 0u);
  }
}

TEST(BinaryIoTest, AFixedBufferRefusesAValueThatDoesNotFit) {
  std::array<std::uint8_t, 6> buffer{};
  // A known filler, so that a refused write which still touched the last two bytes would show.
  buffer.fill(0xAA);
  BinaryWriter w(buffer);
  EXPECT_TRUE(w.WriteInt32(1));
  EXPECT_FALSE(w.WriteInt32(2)) << "four bytes into two";
  EXPECT_FALSE(w.WriteString("abc")) << "prefix and bytes together or nothing";
  EXPECT_FALSE(w.ok());
  EXPECT_EQ(w.position(), 4u);
  EXPECT_EQ(buffer[4], 0xAA);
  EXPECT_EQ(buffer[5], 0xAA);
  w.ClearError();
  // One length byte and one letter fill exactly the two bytes left.
  EXPECT_TRUE(w.WriteString("a"));
  EXPECT_TRUE(w.SetPosition(0));
  EXPECT_FALSE(w.SetPosition(7));
}

TEST(BinaryIoTest, TheReaderNeverReadsPastItsBuffer) {
  // A key whose length runs past the end, as in a damaged save: 1024 bytes in the file,
  // the reader sees only the span.
  std::vector<std::uint8_t> file(8, 0);
  file[4] = 200;  // a string of 200 bytes in a buffer of 8
  BinaryReader r(std::span<const std::uint8_t>(file).first(8));
  EXPECT_EQ(r.ReadInt32(), 0);
  EXPECT_FALSE(r.ReadString().has_value());
  EXPECT_EQ(r.position(), 4u) << "nothing taken";
  EXPECT_FALSE(r.ok());
  // The failed string gave its length byte back as well, so four of the eight bytes remain: five
  // are refused, four are read, and then the buffer is used up.
  EXPECT_FALSE(r.ReadBytes(5).has_value());
  EXPECT_EQ(r.ReadBytes(4)->size(), 4u);
  EXPECT_FALSE(r.ReadByte().has_value());
  EXPECT_FALSE(r.ReadInt32().has_value());
  EXPECT_FALSE(r.SetPosition(9));
}

TEST(BinaryIoTest, StringsMustBeUtf8) {
  struct Case {
    Bytes bytes;
    bool valid;
  };
  for (const Case& c : {Case{{0xC3, 0xA9}, true},               // é
                        Case{{0xF0, 0x9F, 0x95, 0x91}, true},   // the clock face
                        Case{{0xC0, 0x80}, false},              // overlong
                        Case{{0xED, 0xA0, 0x80}, false},        // surrogate
                        Case{{0xF4, 0x90, 0x80, 0x80}, false},  // above U+10FFFF
                        Case{{0xE2, 0x82}, false},              // cut short
                        Case{{0x80}, false}}) {
    // The length fits one byte, as the samples are at most four bytes long.
    Bytes data{static_cast<std::uint8_t>(c.bytes.size())};
    data.insert(data.end(), c.bytes.begin(), c.bytes.end());
    BinaryReader r(data);
    EXPECT_EQ(r.ReadString().has_value(), c.valid) << c.bytes.size() << " bytes";
    EXPECT_EQ(r.position(), c.valid ? data.size() : 0u);
  }
}

TEST(BinaryIoTest, AGrowingWriterOverwritesAtItsPosition) {
  Bytes out;
  BinaryWriter w(out);
  w.WriteInt32(1);
  w.WriteInt32(2);
  // Going back and writing replaces bytes in place, so the size stays at two values, 8 bytes.
  ASSERT_TRUE(w.SetPosition(0));
  w.WriteInt32(7);
  EXPECT_EQ(out.size(), 8u);
  EXPECT_EQ(BinaryReader(out).ReadInt32(), 7);
}

}  // namespace
