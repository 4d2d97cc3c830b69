/*
 * Checks the byte image that Save builds from its static records, and the reading that puts such
 * bytes back. The tests set record fields, call Save::Image, then either look at fixed offsets or
 * hand the bytes to Save::Read. Writing and reading share the same static fields, so a value left
 * in place could pass for a restored one.
 */
#include "framework/save/save.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "tests/support/engine_test.h"

namespace game {
namespace {

using Bytes = std::vector<std::uint8_t>;

class LegacySaveTest : public test::EngineTest {};

TEST_F(LegacySaveTest, TheImageLaysTheRecordsOutInOrderWithoutPadding) {
  Save::System::version = 0x01020304;
  Save::Global::sister = Sister::Isolde;
  Save::Global::_roomName = Room::Name::_01_Well;
  Save::Global::playTime = 1.5f;
  Save::Lvl1::Hub::minute = 45;
  Save::Lvl1::ClockShop::radio_On = true;
  Save::Lvl1::ClockShop::calendar_Open = true;
  Save::Lvl1::House::found_Text_03 = true;
  Save::Lvl1::Well::puzzle_Symbol_05 = -1;
  Save::Lvl1::TrainStation::puzzle_Solved = true;

  // Each record starts at the sum of the sizes before it: global at 5, hub at 17, clock shop at
  // 25, house at 48, well at 60, train station at 86.
  Bytes image = Save::Image();
  ASSERT_EQ(image.size(), 88u) << "5 + 12 + 8 + 23 + 12 + 26 + 2";
  EXPECT_EQ((Bytes(image.begin(), image.begin() + 5)), (Bytes{4, 3, 2, 1, 0}));
  EXPECT_EQ(image[5], 2) << "the sister as int32";
  EXPECT_EQ(image[9], static_cast<std::uint8_t>(Room::Name::_01_Well));
  float playTime = 0;
  std::memcpy(&playTime, &image[13], 4);
  EXPECT_EQ(playTime, 1.5f);
  EXPECT_EQ(image[21], 45) << "the hub's minute";
  EXPECT_EQ(image[25], 1) << "the clock shop starts with its radio";
  EXPECT_EQ(image[47], 1) << "and ends with calendar_Open";
  EXPECT_EQ(image[59], 1) << "the house ends with found_Text_03";
  // As an int32, -1 is four 0xFF bytes; the field lies 20 bytes into the well's record, so at 60 +
  // 20.
  EXPECT_EQ((Bytes(image.begin() + 80, image.begin() + 84)), (Bytes{0xFF, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(image[87], 1) << "the train station's puzzle_Solved is last";

  Save::System::SetLanguage("de");
  EXPECT_EQ(Save::System::Language(), "de");
  // The two characters of "de" lengthen the image, 88 + 2, so the offsets above hold only while no
  // language is set.
  EXPECT_EQ(Save::Image().size(), 90u);
}

TEST_F(LegacySaveTest, ReadingTheWrittenImageRestoresEveryRecord) {
  Save::System::SetVersion(7);
  Save::Global::SetRoomName(Room::Name::_01_House);
  Save::Lvl1::Well::SetHeight(0.75f);
  Save::Lvl1::House::SetBarrel_Damage(3);
  Bytes image = Save::Image();
  // Wiping the fields directly leaves Read as the only way to get the values back.
  Save::System::version = 0;
  Save::Global::_roomName = Room::Name::None;
  Save::Lvl1::Well::height = 0;
  Save::Lvl1::House::barrel_Damage = 0;
  EXPECT_TRUE(Save::Read(image));
  EXPECT_EQ(Save::System::Version(), 7);
  EXPECT_EQ(Save::Global::RoomName(), Room::Name::_01_House);
  EXPECT_EQ(Save::Lvl1::Well::Height(), 0.75f);
  EXPECT_EQ(Save::Lvl1::House::Barrel_Damage(), 3);
}

TEST_F(LegacySaveTest, AShortBufferEndsTheReadingInsideIt) {
  Save::System::version = 9;
  Save::Global::playTime = 2;
  // Nonzero values show how far the zero bytes reach: fields past the end must keep theirs.
  Save::Lvl1::Hub::hour = 5;
  Save::Lvl1::TrainStation::insertedKey = true;
  Save::Read();  // its own 20 zero bytes: 17 fill the first two records
  EXPECT_EQ(Save::System::version, 0);
  EXPECT_EQ(Save::Global::playTime, 0.0f);
  EXPECT_EQ(Save::Lvl1::Hub::hour, 5) << "three bytes cannot hold the hour";
  EXPECT_TRUE(Save::Lvl1::TrainStation::insertedKey);
  EXPECT_TRUE(LogContains("[Save] Read: the data ends after 17 of its 20 bytes"));

  Bytes bad = {0, 0, 0, 0, 0x7F, 'x'};  // a language that claims 127 bytes
  EXPECT_FALSE(Save::Read(bad));
  EXPECT_FALSE(Save::Read({}));
}

}  // namespace
}  // namespace game
