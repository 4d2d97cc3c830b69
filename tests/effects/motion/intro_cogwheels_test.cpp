/*
 * Checks the two cogwheel components, which read the z angle of a minute hand each frame, turn
 * their own object by it and turn a second cog by its opposite. One scene holds both variants on
 * the same hand; another leaves the hand unset.
 */
#include <gtest/gtest.h>

#include "effects/motion/intro_cogwheels.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "tests/effects/scene_test_fixture.h"

namespace game::testing {
namespace {

using engine::Quaternion;
using engine::Transform;

TEST_F(SceneTest, IntroCogwheelsTurnWithTheMinuteHandOneEachWay) {
  Transform *hand, *cogs, *second, *cogs2, *second2;
  Load([&](SceneBuilder& b) {
    SceneNode handNode = b.Object("MinuteHand");
    hand = handNode->transform();
    second = b.Object("Second").get()->transform();
    second2 = b.Object("Second2").get()->transform();
    RotateIntroCogwheels* c = b.Object("Cogs").Rotated({20, 40, 0}).Add<RotateIntroCogwheels>();
    c->minuteHand = hand;
    c->secondCog = second;
    cogs = c->transform();
    RotateIntroCogwheels2* c2 = b.Object("Cogs2").Add<RotateIntroCogwheels2>();
    c2->minuteHand = hand;
    c2->secondCog = second2;
    cogs2 = c2->transform();
  });
  // Turned only after the load, so the cogs have to read the hand during the frame.
  hand->SetLocalEulerAngles({0, 0, 30});
  StepFrames(1);
  EXPECT_LT(Quaternion::Angle(cogs->rotation(), Quaternion::Euler(20, 40, 30)), 0.01f);
  // The second cog started unrotated, so its tilt of 20 and 40 comes from the first cog; only the
  // z turn is mirrored.
  EXPECT_LT(Quaternion::Angle(second->rotation(), Quaternion::Euler(20, 40, -30)), 0.01f);
  EXPECT_LT(Quaternion::Angle(cogs2->localRotation(), Quaternion::Euler(0, 0, 30)), 0.01f);
  EXPECT_LT(Quaternion::Angle(second2->localRotation(), Quaternion::Euler(0, 0, -30)), 0.01f);
}

TEST_F(SceneTest, IntroCogwheelsWithoutAMinuteHandWarnAndStandStill) {
  Load([&](SceneBuilder& b) {
    b.Object("Cogs").Add<RotateIntroCogwheels>();
    b.Object("Cogs2").Add<RotateIntroCogwheels2>();
  });
  // Several frames run so that a warning repeated per frame would push the counts above 1.
  StepFrames(3);
  EXPECT_EQ(LogCount("RotateIntroCogwheels on Cogs: no minute hand set"), 1u);
  EXPECT_EQ(LogCount("RotateIntroCogwheels2 on Cogs2: no minute hand set"), 1u);
}

}  // namespace
}  // namespace game::testing
