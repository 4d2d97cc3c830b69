/*
 * Checks how a particle system's play state and emission switch combine, and how Play and Stop
 * spread from a parent to its child. States are read straight after each call, without stepping a
 * frame.
 */
#include "engine/particles/particle_system.h"

#include <gtest/gtest.h>

#include "tests/support/engine_test.h"

namespace {

using namespace engine;

class ParticleSystemTest : public test::EngineTest {};

TEST_F(ParticleSystemTest, EmissionAndPlayStateAreSwitchesThatTakeTheSameValueTwice) {
  ParticleSystem* bubbles = Make("Bubbles")->AddComponent<ParticleSystem>();
  EXPECT_TRUE(bubbles->isPlaying()) << "plays on awake";
  EXPECT_TRUE(bubbles->isEmitting());
  bubbles->SetEmissionEnabled(false);
  bubbles->SetEmissionEnabled(false);
  // Switching emission off leaves the system playing, so the two states are asked for separately.
  EXPECT_FALSE(bubbles->isEmitting());
  EXPECT_TRUE(bubbles->isPlaying());
  bubbles->SetEmissionEnabled(true);
  bubbles->Pause();
  EXPECT_TRUE(bubbles->isPaused());
  // Emission is enabled again here, yet a paused system does not count as emitting.
  EXPECT_FALSE(bubbles->isEmitting());
  bubbles->Play();
  bubbles->Play();
  EXPECT_TRUE(bubbles->isEmitting());
  bubbles->Stop();
  bubbles->Stop();
  EXPECT_TRUE(bubbles->isStopped());
  bubbles->Pause();
  EXPECT_TRUE(bubbles->isStopped()) << "nothing to pause";
}

TEST_F(ParticleSystemTest, PlayAndStopReachTheChildrenUnlessAskedNotTo) {
  GameObject* root = Make("Shower");
  ParticleSystem* parent = root->AddComponent<ParticleSystem>();
  ParticleSystem* child = Make("Meteor", root)->AddComponent<ParticleSystem>();
  parent->playOnAwake = false;
  // Systems play as soon as they are added, so this call gives both a stopped start.
  parent->Stop();
  EXPECT_TRUE(child->isStopped());
  // The false argument keeps the call to this one system.
  parent->Play(false);
  EXPECT_TRUE(parent->isPlaying());
  EXPECT_TRUE(child->isStopped());
  parent->Play();
  EXPECT_TRUE(child->isPlaying());
}

}  // namespace
