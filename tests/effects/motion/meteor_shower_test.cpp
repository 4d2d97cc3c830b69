/*
 * Checks that MeteorShower compares the clock's time with its range of hours and switches particle
 * emission through a PlayPause on the same object. The fixture builds the scene with or without a
 * clock, and the tests then read both the shower's answer and the resulting emission.
 */
#include <gtest/gtest.h>

#include "effects/motion/meteor_shower.h"
#include "effects/motion/play_pause.h"
#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "framework/clock/clock.h"
#include "tests/effects/scene_test_fixture.h"

namespace game::testing {
namespace {

// Meteors from 2:00 to 5:00 on the hub clock.
class MeteorShowerTest : public SceneTest {
 protected:
  // Call it once per test: clock is not reset here, so it is null for a load without a clock only
  // while no earlier call has set it.
  void LoadShower(bool withClock = true) {
    Load([&, withClock](SceneBuilder& b) {
      if (withClock) clock = b.Object("HubClock").Add<Clock>();
      SceneNode meteors = b.Object("Meteors");
      particles = meteors.Add<engine::ParticleSystem>();
      PlayPause* pp = meteors.Add<PlayPause>();
      // The switch is pointed at its own object, the one holding the particle system.
      SCENE_LINK(b, pp, bubbles, "Meteors");
      shower = meteors.Add<MeteorShower>([&](MeteorShower& m) {
        m.hours = {2, 5};
        m.playPause = pp;
        if (clock) m.clock = clock;
      });
    });
  }
  Clock* clock = nullptr;
  engine::ParticleSystem* particles = nullptr;
  MeteorShower* shower = nullptr;
};

TEST_F(MeteorShowerTest, MeteorsFallFromTheFirstHourUpToExactlyTheLast) {
  LoadShower();
  EXPECT_FALSE(particles->emissionEnabled()) << "paused when enabled";
  struct Case {
    float hour, minute;
    bool falling;
  };
  // Both ends belong to the range, to the minute: 2:00 and 5:00 fall, 1:59 and 5:01 do not.
  const Case cases[] = {{1, 59, false}, {2, 0, true},  {3, 30, true},
                        {5, 0, true},   {5, 1, false}, {11, 0, false}};
  for (const Case& c : cases) {
    clock->SetTime(Clock::Time(c.hour, c.minute));
    StepFrames(1);
    EXPECT_EQ(shower->ClockShopIsOpen(), c.falling) << c.hour << ":" << c.minute;
    EXPECT_EQ(particles->emissionEnabled(), c.falling) << c.hour << ":" << c.minute;
  }
}

TEST_F(MeteorShowerTest, WithoutAClockItWarnsOnceAndNoMeteorsFall) {
  LoadShower(false);
  StepFrames(10);
  EXPECT_EQ(LogCount("MeteorShower on Meteors: no clock set"), 1u);
  EXPECT_FALSE(shower->ClockShopIsOpen());
  EXPECT_FALSE(particles->emissionEnabled());
}

}  // namespace
}  // namespace game::testing
