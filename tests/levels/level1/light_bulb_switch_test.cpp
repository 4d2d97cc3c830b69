/*
 * Works the lamp piece with simulated taps and checks the lit objects, the event log and the
 * hanging bulb's physics. A tap on the switch is followed from the pull's move to the moth's
 * flight, while taps on the bulb may only swing it and make it flicker. Two static flags steer the
 * results: SwitchedOn decides how the lamp opens, and NoTapWhileFlying swallows presses. Both
 * outlive single objects, so the moment a test sets them, before or after opening the lamp,
 * matters.
 */
#include "levels/level1/light_bulb_switch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "levels/level1/lamp_switch.h"
#include "tests/levels/level1/lamp_fixture.h"

namespace game::testing {
namespace {

using engine::Vector2;
using engine::Vector3;

// Needs both the glow and the shine active, so a false result means that at least one is off, not
// that both are.
bool Lit(const LightBulbSwitch* light) {
  return light->bulbGlow.get()->gameObject()->activeSelf() &&
         light->shine.get()->gameObject()->activeSelf();
}

TEST_F(LampTest, TappingTheSwitchLightsTheLampForGoodAndCallsTheMothIn) {
  OpenLamp();
  ASSERT_FALSE(Lit(lamp.light));
  LampSwitch* pull = lamp.light->lampSwitch.get();
  // Read before the tap, because the tap moves the pull and the later check wants exactly this
  // position plus moveDir.
  const Vector3 rest = pull->transform()->localPosition();
  test::TapOn("LampSwitch");
  StepFrames(1);
  EXPECT_TRUE(LightBulbSwitch::SwitchedOn);
  EXPECT_TRUE(Lit(lamp.light));
  EXPECT_EQ(lamp.moth->state, MothState::Flight);
  // The switch's handler and the bulb's both hear the one 2D press.
  const std::vector<std::string> ev = Events();
  // Checks presence only, not order, and tolerates other events in the log.
  for (const char* e : {"steam_bulb_turn_on@LampSwitch", "steam_bulb_touch@Bulb",
                        "steam_moth_fly_start@Moth", "steam_bulb_flicker@Lamp"}) {
    EXPECT_NE(std::find(ev.begin(), ev.end(), e), ev.end()) << e;
  }
  StepSeconds(0.25f);
  EXPECT_TRUE(pull->transform()->localPosition().EqualsExact(rest + pull->moveDir));
  EXPECT_FLOAT_EQ(pull->transform()->localScale().x, pull->endScale);

  // A second tap during the flight would be blocked and prove nothing, so the moth has to leave
  // its path first.
  FlyIn();
  engine::Aurix::ClearCalls();
  test::TapOn("LampSwitch");
  StepFrames(2);
  // Only the switch's own event is ruled out, since the tap may still reach the bulb and the moth
  // keeps making sounds.
  for (const std::string& e : Events()) EXPECT_NE(e, "steam_bulb_turn_on@LampSwitch");
  EXPECT_TRUE(Lit(lamp.light));
}

TEST_F(LampTest, TappingTheDarkBulbSwingsItOnItsCordAndFlickersButLeavesItDark) {
  OpenLamp();
  const Vector3 rest = BulbPos();
  // Left of the centre: pushed right.
  engine::InputDriver::Tap(At(rest + Vector3(-0.2f, 0, 0)));
  StepFrames(2);
  const std::vector<std::string> ev = Events();
  EXPECT_NE(std::find(ev.begin(), ev.end(), "steam_bulb_touch@Bulb"), ev.end());
  EXPECT_NE(std::find(ev.begin(), ev.end(), "steam_bulb_flicker@Lamp"), ev.end());
  EXPECT_FALSE(Lit(lamp.light));
  EXPECT_FALSE(LightBulbSwitch::SwitchedOn);
  EXPECT_GT(Body()->velocity().x, 0.0f);
  float farthest = 0;
  // The peak is kept over the whole run because the bulb swings back, so its position in the last
  // frame alone could be close to rest.
  for (int i = 0; i < 32; ++i) {
    StepFrames(1);
    farthest = std::max(farthest, BulbPos().x - rest.x);
  }
  EXPECT_GT(farthest, 0.05f);
  const Vector3 pivot = kCeiling;
  EXPECT_NEAR((BulbPos() - pivot).magnitude(), 1.5f, 0.02f) << "it hangs on its cord";
  StepSeconds(12);
  EXPECT_NEAR(BulbPos().x, rest.x, 0.03f) << "and swings back to rest";
}

TEST_F(LampTest, APushFromStraightAboveOrBelowIsNoPushButStillFlickers) {
  OpenLamp();
  const Vector3 rest = BulbPos();
  // A tap straight above the centre has no sideways offset, so the push has no side to go to, yet
  // the flicker must not depend on the push.
  engine::InputDriver::Tap(At(rest + Vector3(0, 0.2f, 0)));
  StepFrames(2);
  EXPECT_NEAR(Body()->velocity().x, 0.0f, 1e-4f);
  const std::vector<std::string> ev = Events();
  EXPECT_NE(std::find(ev.begin(), ev.end(), "steam_bulb_flicker@Lamp"), ev.end());

  // A moth landing right of the middle pushes the bulb left.
  lamp.bulb->MothImpact(Vector3(0.15f, 0, 0));
  StepFrames(1);
  EXPECT_LT(Body()->velocity().x, 0.0f);
}

TEST_F(LampTest, AFlickerDimsTheLightAndRestoresItsSceneValuesAtItsEnd) {
  OpenLamp();
  LightBulbSwitch* light = lamp.light;
  engine::SpriteRenderer* glow = light->bulbGlow.get();
  engine::SpriteRenderer* shine = light->shine.get();
  const float alpha = glow->color.a;
  const engine::Color tint = shine->color;
  ASSERT_EQ(light->bulbGlowAlpha, alpha);
  light->StartRoutine(light->Flicker(0.4f));
  float lowest = alpha;
  for (int i = 0; i < 10; ++i) {
    lowest = std::min(lowest, glow->color.a);
    // The glow may fall to half its scene alpha and no lower; the small margin is for float
    // rounding.
    EXPECT_GE(glow->color.a, 0.5f * alpha - 1e-6f);
    EXPECT_EQ(shine->color.a, 1.0f);
    StepFrames(1);
  }
  // Without this a flicker that never changed anything would pass the bounds above.
  EXPECT_LT(lowest, alpha);
  StepSeconds(0.5f);
  // Compared exactly, so the end has to put the scene's values back rather than fade to somewhere
  // near them.
  EXPECT_EQ(glow->color.a, alpha);
  EXPECT_EQ(shine->color, tint);
}

TEST_F(LampTest, WithTheLampOnFromTheSaveItIsLitAndTheSwitchHangsAtRest) {
  // Set before the lamp is built, so that the piece starts in the saved state instead of being
  // switched on afterwards.
  LightBulbSwitch::SwitchedOn = true;
  OpenLamp();
  EXPECT_TRUE(Lit(lamp.light));
  LampSwitch* pull = lamp.light->lampSwitch.get();
  EXPECT_TRUE(pull->transform()->localPosition().EqualsExact(pull->startPos));
  test::TapOn("LampSwitch");
  StepFrames(2);
  for (const std::string& e : Events()) EXPECT_NE(e, "steam_bulb_turn_on@LampSwitch");
  EXPECT_EQ(lamp.moth->state == MothState::Flight, false);
}

TEST_F(LampTest, ReleasesAndBlockedPressesDoNothing) {
  OpenLamp();
  engine::InputDriver::Press(test::ScreenPointOf("LampSwitch"));
  // Raised after the press is issued but before the frame that handles it, then dropped before the
  // release. The press is lost, and the release that follows unblocked must not switch the lamp by
  // itself.
  Moth::NoTapWhileFlying = true;  // as while a moth flies
  StepFrames(1);
  Moth::NoTapWhileFlying = false;
  engine::InputDriver::Release(test::ScreenPointOf("LampSwitch"));
  StepFrames(1);
  EXPECT_FALSE(LightBulbSwitch::SwitchedOn);
  EXPECT_EQ(Events(), std::vector<std::string>{});
}

}  // namespace
}  // namespace game::testing
