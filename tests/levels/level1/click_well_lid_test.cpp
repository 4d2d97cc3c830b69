/*
 * Taps the well lid before and after it is slid aside. In place, a tap plays the lid's own press
 * sound and wiggles it left and back; once its opening has passed kMovedOpening, movedIt and ogPos
 * change and a tap leaves only the slide's sounds.
 */
#include "levels/level1/click_well_lid.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "puzzles/drag_horizontal.h"
#include "tests/levels/level1/well_fixture.h"

namespace game::testing {
namespace {

TEST_F(WellRoomTest, TheLidWigglesToATapUntilItHasBeenSlidAside) {
  OpenWell();
  engine::GameObject* lid = Obj("WellLid");
  ClickWellLid* click = lid->GetComponent<ClickWellLid>();
  const float rest = lid->transform()->position().x;
  StepFrames(2);
  EXPECT_EQ(click->ogPos(), 0) << "in its place";

  Tap("WellLid");
  // Its own press sound, beside the slide's press, start, tap press, stops and release.
  EXPECT_EQ(CountOf("intr_press_bre@WellLid"), 3);
  float leftmost = rest;
  for (int i = 0; i < 20; ++i) {
    StepFrames(1);
    leftmost = std::min(leftmost, lid->transform()->position().x);
  }
  EXPECT_NEAR(leftmost, rest - DragHorizontal::kWiggleLength, 1e-4f);
  EXPECT_NEAR(lid->transform()->position().x, rest, 0.02f);
  EXPECT_FALSE(click->movedIt());

  SlideLidAside();
  EXPECT_GT(lid->GetComponent<DragHorizontal>()->opening, ClickWellLid::kMovedOpening);
  EXPECT_TRUE(click->movedIt());
  EXPECT_EQ(click->ogPos(), 1) << "out of its place";
  // Drops the sounds of the first tap and the slide, so the count of 2 belongs to the next tap
  // alone.
  engine::Aurix::ClearCalls();
  Tap("WellLid");
  EXPECT_EQ(CountOf("intr_press_bre@WellLid"), 2) << "only the slide's own sounds";
}

}  // namespace
}  // namespace game::testing
