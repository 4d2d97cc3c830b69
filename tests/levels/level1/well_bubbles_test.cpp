/*
 * Holds a finger on the well's screen and checks that the bubble emitter switches on at the press,
 * follows the finger in screen space at its own depth, and switches off at the release, with one
 * start and one stop sound.
 */
#include "levels/level1/well_bubbles.h"

#include <gtest/gtest.h>

#include "engine/particles/particle_system.h"
#include "tests/levels/level1/well_fixture.h"

namespace game::testing {
namespace {

TEST_F(WellRoomTest, BubblesFollowAHeldFingerAnywhereAndStopAtTheRelease) {
  OpenWell();
  engine::GameObject* bubbles = Obj("WellBubbles");
  const auto* emitter = bubbles->GetComponent<engine::ParticleSystem>();
  const float z = bubbles->transform()->position().z;
  EXPECT_FALSE(emitter->emissionEnabled());

  // Pressed on a symbol button: the button takes its press and the bubbles rise there too.
  const engine::Vector2 onButton = test::ScreenPointOf("WellButton1");
  Press(onButton);
  EXPECT_TRUE(emitter->emissionEnabled());
  EXPECT_EQ(CountOf("well_bubbles_start@WellBubbles"), 1);
  const engine::Vector2 elsewhere{300, 900};
  // The finger jumps far off the button, so the emitter must follow the pointer and not the object
  // that was pressed.
  Hold(3, elsewhere);
  const engine::Vector2 seen = At(bubbles->transform()->position());
  EXPECT_NEAR(seen.x, elsewhere.x, 0.05f);
  EXPECT_NEAR(seen.y, elsewhere.y, 0.05f);
  EXPECT_FLOAT_EQ(bubbles->transform()->position().z, z) << "at the emitter's depth";
  Release();
  EXPECT_FALSE(emitter->emissionEnabled());
  EXPECT_EQ(CountOf("well_bubbles_stop@WellBubbles"), 1);
}

}  // namespace
}  // namespace game::testing
