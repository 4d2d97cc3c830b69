#include "puzzles/rotate_lid_thereand_back.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "scenes/pieces/wheel_piece.h"
#include "tests/puzzles/turn_fixture.h"

namespace game::testing {
namespace {

// A lid at the origin standing at local y 270 (speed 10), and "Shut", the pose it shuts to.
class LidTest : public TurnTest {
 protected:
  void SetUp() override {
    TurnTest::SetUp();
    BuildPiece([this](SceneBuilder& b) {
      SceneNode shut = b.Object("Shut").Rotated({0, 90, 0});
      SceneNode node = b.Object("LidHinge");
      lid = BuildWheel<RotateLidThereandBack>(b, "Lid", node, {0, 0, 0}, 1,
                                              [&shut](RotateLidThereandBack& l) {
                                                l.speed = 10;
                                                l.target = shut->transform();
                                              });
      lid->transform()->SetLocalEulerAngles({0, 270, 0});
    });
  }
  float LocalY() const { return lid->transform()->localEulerAngles().y; }
  // Pixels of horizontal stroke that move the aim by `degrees` (-150 a screen width).
  static float Px(float degrees) { return degrees * 1920.0f / -150.0f; }
  void StrokeSideways(float degreesPerFrame, int frames) {
    Vector2 at{Input::mousePosition().x, Input::mousePosition().y};
    for (int i = 0; i < frames; ++i) {
      at.x += Px(degreesPerFrame);
      Hold(1, at);
    }
  }
  RotateLidThereandBack* lid = nullptr;
};

TEST_F(LidTest, StrokesMoveTheAimWhichSnapsToQuarterTurnsAndTheLidFollowsWithinItsRange) {
  struct Case {
    float stroke;  // degrees of aim, in four frames
    float aimRest;
    float lidRest;  // local y once it has followed
  };
  const std::vector<Case> cases{
      {30, 270, 270},
      {60, 360, 0},
      {100, 360, 0},  // past 360 the short way: aim 370 rests on 360
      // Held at the range's bottom, 181, less one frame's fraction toward 180.
      {-60, 180, 181 - kFrame * 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stroke);
    lid->angle = lid->aimAngle = 270;
    lid->transform()->SetLocalEulerAngles({0, 270, 0});
    Press(kCenter);
    EXPECT_TRUE(lid->isActive);
    StrokeSideways(c.stroke / 4, 4);
    EXPECT_NEAR(lid->aimAngle, 270 + c.stroke, 0.01f);
    Release();
    StepFrames(15);  // 0.5 s: sixteen steps from the release frame on
    EXPECT_FLOAT_EQ(lid->aimAngle, c.aimRest);
    StepSeconds(2);
    EXPECT_NEAR(Mathf::DeltaAngle(LocalY(), c.lidRest), 0, 0.01f);
  }
}

TEST_F(LidTest, AStrokeOfOverHalfATurnInOneFrameWrapsTheShortWay) {
  Press(kCenter);
  StrokeSideways(200, 1);
  EXPECT_NEAR(lid->aimAngle, 110, 0.01f);
  Release();
}

TEST_F(LidTest, RotateBackShutsTheLidForGoodLoggingEachFrameOfIt) {
  Debug::SetDebugMessages(true);  // "closed" is a developer's trace
  Press(kCenter);
  lid->RotateBack();
  Release();
  EXPECT_TRUE(lid->isActive) << "a release while shutting leaves it held";
  StepFrames(10);
  EXPECT_FALSE(lid->GetComponent<Collider>()->enabled());
  EXPECT_TRUE(lid->isShut);
  // At most 10 x speed degrees a second toward the shut pose.
  EXPECT_NEAR(Quaternion::Angle(lid->transform()->rotation(), Quaternion::Euler(0, 90, 0)),
              180 - 11 * 10 * 10 * kFrame, 0.05f);  // the release frame and ten more
  StepSeconds(5);
  EXPECT_FALSE(lid->isClosed);
  EXPECT_NEAR(Quaternion::Angle(lid->transform()->rotation(), Quaternion::Euler(0, 90, 0)), 0,
              0.05f);
  std::size_t closed = 0;
  for (const std::string& line : LogLines(LogType::Log)) closed += line == "closed";
  EXPECT_EQ(closed, 160u) << "every frame of the five seconds";

  const Quaternion shut = lid->transform()->rotation();
  lid->isActive = false;
  Press(kCenter);
  StrokeSideways(30, 3);
  Release();
  StepSeconds(1);
  EXPECT_FALSE(lid->isActive);
  EXPECT_EQ(lid->transform()->rotation(), shut) << "shut for good";
}

}  // namespace
}  // namespace game::testing
