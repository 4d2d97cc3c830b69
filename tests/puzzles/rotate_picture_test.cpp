/*
 * Drags a picture with a simulated pointer and checks the angle it keeps, the angle it shows and
 * the sound it makes. OpenPicture builds a fresh scene, StrokeBy presses, moves and releases, and
 * Shown reads the result back from the transform. The stored and the shown angle have opposite
 * signs, so the stored limits of -21 and 20 appear on screen as 21 and -20.
 */
#include "puzzles/rotate_picture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/box_collider.h"
#include "tests/puzzles/puzzle_rig.h"

namespace game::testing {
namespace {

using engine::Mathf;
using engine::Vector2;

// A picture at the origin, placed at local z `placed`.
class RotatePictureTest : public PuzzleRigTest {
 protected:
  void OpenPicture(float placed = 0) {
    Open([this, placed](SceneBuilder& b) {
      SceneNode node = b.Object("Picture").Rotated({0, 0, placed}).Layer("CastOrder0");
      node.Add<engine::BoxCollider>();
      picture = node.Add<RotatePicture>();
    });
  }
  // DeltaAngle folds the Euler angle into the range around zero, so 340 reads as -20 and can be
  // compared with signed values.
  float Shown() const { return Mathf::DeltaAngle(0, picture->transform()->localEulerAngles().z); }
  void StrokeBy(float pixels, int frames) {
    const Vector2 c = At({0, 0, 0});
    Press(c);
    for (int i = 1; i <= frames; ++i) Hold(1, {c.x + pixels * i / frames, c.y});
    Release();
  }

  RotatePicture* picture = nullptr;
};

TEST_F(RotatePictureTest, ATapSoundsAndAStrokeSwingsSilently) {
  struct Case {
    float pixels;
    bool sounds;
    float angle;
  };
  // A stroke of 1920 pixels is worth 150 degrees with the sign turned: 15 pixels give 15 *
  // -0.078125, about -1.17. Fourteen pixels still sound like a tap, yet they turn the picture too.
  const float perPixel = -150.0f / 1920;
  for (Case c : {Case{0, true, 0}, Case{14, true, 14 * perPixel}, Case{15, false, 15 * perPixel},
                 Case{-100, false, -100 * perPixel}}) {
    SCOPED_TRACE(c.pixels);
    OpenPicture();
    StrokeBy(c.pixels, 2);
    EXPECT_EQ(Events(), c.sounds ? std::vector<std::string>{"isolde_press_raven@Picture"}
                                 : std::vector<std::string>{});
    EXPECT_NEAR(picture->angle, c.angle, 1e-4f);
    EXPECT_NEAR(Shown(), -c.angle, 1e-3f) << "shown mirrored";
    EXPECT_FALSE(picture->isActive);
  }
}

TEST_F(RotatePictureTest, TheSwingStopsAtMinusTwentyOneAndTwenty) {
  OpenPicture();
  StrokeBy(1920, 8);  // 150 degrees of stroke
  EXPECT_FLOAT_EQ(picture->angle, -21.0f);
  EXPECT_NEAR(Shown(), 21.0f, 1e-3f);
  StrokeBy(-1920, 8);
  EXPECT_FLOAT_EQ(picture->angle, 20.0f);
}

TEST_F(RotatePictureTest, ThePlacedAngleIsMirroredOnTheFirstFrame) {
  struct Case {
    float placed;
    float shown;
  };
  // A placed angle of -10 does not show as 10. It ends at -20 just as 30 does, which fits an angle
  // of 350 limited to 20 and then mirrored.
  for (Case c : {Case{10, -10}, Case{-10, -20}, Case{30, -20}}) {
    SCOPED_TRACE(c.placed);
    OpenPicture(c.placed);
    EXPECT_NEAR(Shown(), c.shown, 1e-3f);
  }
}

}  // namespace
}  // namespace game::testing
