/*
 * Turns the calendar door by hand and checks that its Face and Back objects swap as it passes a
 * quarter turn from the camera.
 */
#include "levels/level1/calendar_door_side_manager.h"

#include <gtest/gtest.h>

#include "tests/levels/level1/calendar_fixture.h"

namespace game::testing {
namespace {

TEST_F(CalendarTest, TheDoorShowsTheFaceTheCameraSees) {
  OpenCalendar();
  engine::GameObject* face = piece.door->transform()->Find("Face")->gameObject();
  engine::GameObject* back = piece.door->transform()->Find("Back")->gameObject();
  EXPECT_TRUE(piece.sides->Front());
  EXPECT_TRUE(face->activeSelf());
  EXPECT_FALSE(back->activeSelf());
  // Swung past a quarter turn the door's forward turns from the camera's.
  piece.door->transform()->SetLocalEulerAngles({0, 100, 0});
  StepFrames(1);
  EXPECT_FALSE(piece.sides->Front());
  EXPECT_FALSE(face->activeSelf());
  EXPECT_TRUE(back->activeSelf());
  piece.door->transform()->SetLocalEulerAngles({0, 80, 0});
  StepFrames(1);
  EXPECT_TRUE(face->activeSelf());
  EXPECT_FALSE(back->activeSelf());
}

}  // namespace
}  // namespace game::testing
