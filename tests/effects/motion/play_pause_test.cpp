/*
 * Checks that PlayPause switches the emission of the particle system on the object it is given,
 * directly on each call and with no frame stepped, and that a switch which finds no particle
 * system warns.
 */
#include <gtest/gtest.h>

#include "effects/motion/play_pause.h"
#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "tests/effects/scene_test_fixture.h"

namespace game::testing {
namespace {

TEST_F(SceneTest, PlayPauseSwitchesTheEmissionOfItsBubbles) {
  PlayPause* pp = nullptr;
  engine::ParticleSystem* particles = nullptr;
  Load([&](SceneBuilder& b) {
    SceneNode bubbles = b.Object("Bubbles");
    particles = bubbles.Add<engine::ParticleSystem>();
    engine::GameObject* emitter = bubbles;
    pp = b.Object("Switch").Add<PlayPause>([emitter](PlayPause& p) { p.bubbles = emitter; });
  });
  pp->Pause();
  EXPECT_FALSE(particles->emissionEnabled());
  pp->Pause();
  EXPECT_FALSE(particles->emissionEnabled()) << "the same value again is harmless";
  pp->Play();
  EXPECT_TRUE(particles->emissionEnabled());
}

TEST_F(SceneTest, PlayPauseWithoutParticlesWarnsOnce) {
  PlayPause* pp = nullptr;
  // Neither a bubbles object nor a particle system of its own is set up here.
  Load([&](SceneBuilder& b) { pp = b.Object("Bubbles").Add<PlayPause>(); });
  pp->Play();
  pp->Pause();
  // Play and Pause both ran without a target, yet they share a single warning.
  EXPECT_EQ(LogCount("PlayPause on Bubbles: no particle system"), 1u);
}

}  // namespace
}  // namespace game::testing
