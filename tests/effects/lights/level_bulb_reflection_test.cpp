/*
 * Checks that a bulb's reflection keeps a world rotation of zero, whatever its own starting tilt
 * or the turn of its parent.
 */
#include <gtest/gtest.h>

#include "effects/lights/level_bulb_reflection.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "tests/effects/scene_test_fixture.h"

namespace game::testing {
namespace {

TEST_F(SceneTest, ABulbReflectionStaysUprightUnderATurningParent) {
  engine::GameObject* bulb = nullptr;
  LevelBulbReflection* reflection = nullptr;
  Load([&](SceneBuilder& b) {
    SceneNode node = b.Object("Bulb");
    bulb = node;
    reflection = node.Child("Reflection").Rotated({0, 0, 30}).Add<LevelBulbReflection>();
  });
  for (int f = 0; f < 8; ++f) {
    // The parent turns in steps of 11 degrees from 0 to 77 before each frame, so the reflection
    // must correct itself within that same frame.
    bulb->transform()->SetLocalEulerAngles({0, 0, 11.0f * static_cast<float>(f)});
    StepFrames(1);
    EXPECT_LT(engine::Quaternion::Angle(reflection->transform()->rotation(),
                                        engine::Quaternion::identity),
              0.01f);
  }
}

}  // namespace
}  // namespace game::testing
