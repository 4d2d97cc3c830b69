/*
 * Checks the clip player that plays clips by name without a controller. The fixture puts a player,
 * an event receiver and a half-second clip on one object; the tests then step time and read the
 * object's height and the receiver's count. Playing, posing by a set time and stopping are told
 * apart by whether the pose moves and whether the event arrives.
 */
#include "engine/animation/animation.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/animation_clip.h"
#include "engine/core/bindings.h"
#include "tests/support/engine_test.h"

namespace {

using namespace engine;

class Cork : public Component {
 public:
  int pops = 0;
  void Pop() { ++pops; }
};

class AnimationPlayerTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Clip events carry a method name, so "Pop" has to be bound before the clip can reach the
    // receiver.
    Bindings::Register<Cork>("Pop", &Cork::Pop);
    go = Make("Barrel");
    cork = go->AddComponent<Cork>();
    unplug = std::make_shared<AnimationClip>("UnPlug");
    unplug->SetCurve("", "localPosition.y", AnimationCurve::Linear(0, 0, 0.5f, 2));
    unplug->AddEvent(0.25f, "Pop");
    player = go->AddComponent<Animation>();
    // Switched off so that a test decides when playback begins.
    player->playAutomatically = false;
    player->AddClip(unplug);
  }
  float Y() const { return go->transform()->localPosition().y; }

  GameObject* go = nullptr;
  Cork* cork = nullptr;
  Animation* player = nullptr;
  std::shared_ptr<AnimationClip> unplug;
};

TEST_F(AnimationPlayerTest, PlaysAClipByNameToItsEndAndStops) {
  EXPECT_FALSE(player->isPlaying());
  ASSERT_TRUE(player->Play("UnPlug"));
  EXPECT_TRUE(player->IsPlaying("UnPlug"));
  // The curve rises from 0 to 2 in 0.5 s, so a quarter second gives 1 and just reaches the event
  // at 0.25 s.
  StepSeconds(0.25f);
  EXPECT_NEAR(Y(), 1, 1e-4);
  EXPECT_EQ(cork->pops, 1);
  StepSeconds(0.5f);
  EXPECT_FALSE(player->IsPlaying("UnPlug"));
  EXPECT_FLOAT_EQ(Y(), 2) << "the end pose stays";
  EXPECT_FLOAT_EQ(player->state("UnPlug")->time(), 0) << "rewound for the next play";
  EXPECT_EQ(cork->pops, 1);
  EXPECT_FALSE(player->Play("Missing"));
  EXPECT_TRUE(LogContains("no clip named 'Missing'"));
}

TEST_F(AnimationPlayerTest, SettingTheTimeByHandPosesWithoutPlaying) {
  AnimationState* s = player->state("UnPlug");
  ASSERT_NE(s, nullptr);
  EXPECT_FLOAT_EQ(s->length(), 0.5f);
  s->SetTime(s->length());
  StepFrames(1);
  EXPECT_FLOAT_EQ(Y(), 2);
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(cork->pops, 0) << "a jump passes no event";

  player->Rewind("UnPlug");
  StepFrames(1);
  EXPECT_FLOAT_EQ(Y(), 0);
  player->Play("UnPlug");
  player->Stop();
  StepFrames(2);
  EXPECT_FLOAT_EQ(Y(), 0) << "a stopped clip no longer writes";
}

TEST_F(AnimationPlayerTest, TheDefaultClipPlaysAutomaticallyAndLoopingClipsWrap) {
  auto spin = std::make_shared<AnimationClip>("Spin");
  spin->loop = true;
  spin->SetCurve("", "localEulerAngles.z", AnimationCurve::Linear(0, 0, 1, 90));
  GameObject* fan = Make("Fan");
  // The object stays inactive until its default clip is set, so that activation finds a clip to
  // start.
  fan->SetActive(false);
  Animation* a = fan->AddComponent<Animation>();
  a->clip = spin;
  fan->SetActive(true);
  EXPECT_TRUE(a->IsPlaying("Spin"));
  StepSeconds(1.5f);
  // 1.5 s wraps to 0.5 s of a one-second clip, half of 90 degrees.
  EXPECT_NEAR(fan->transform()->localEulerAngles().z, 45, 1e-3);
  EXPECT_TRUE(a->isPlaying());
}

}  // namespace
