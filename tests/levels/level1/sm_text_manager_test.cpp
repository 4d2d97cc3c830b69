/*
 * Checks that the second find switches on the title's animation after a wait of 2.5 seconds. Finds
 * are reported by calling AddInt on the counter, and the only result watched is whether the title
 * component is enabled. The counter lives under the room, so hiding the room stops the wait, and
 * showing it again begins a full one if both finds are made.
 */
#include "levels/level1/sm_text_manager.h"

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/text/typeset.h"
#include "interface/text_anim/animate_title_text.h"
#include "scenes/support/scene_builder.h"
#include "tests/support/engine_test.h"

namespace game::testing {
namespace {

using namespace engine;

// A room "House" holding the counter and the found text, whose title animation is off.
class SMTextManagerTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Scene* scene = SceneManager::GetActiveScene();
    engine_->Build(scene, [&] {
      SceneBuilder b(*scene);
      room = b.Object("House");
      SceneNode found = b.Object("Found", room);
      Typeset* text = found.Add<Typeset>([](Typeset& t) { t.SetText("Steam and moth"); });
      title = found.Add<AnimateTitleText>([&](AnimateTitleText& a) {
        a.typeset = text;
        // The animation starts switched off, so finding it enabled later can only mean that the
        // wait ended.
        a.SetEnabled(false);
      });
      counter = b.Object("Counter", room).Add<SMTextManager>([&](SMTextManager& m) {
        m.fText = found.get();
      });
    });
    StepFrames(1);
  }

  GameObject* room = nullptr;
  AnimateTitleText* title = nullptr;
  SMTextManager* counter = nullptr;
};

TEST_F(SMTextManagerTest, TheTitleAnimatesTwoAndAHalfSecondsAfterTheSecondFind) {
  counter->AddInt();
  StepSeconds(5);
  EXPECT_FALSE(title->enabled()) << "one find is not enough";

  counter->AddInt();
  EXPECT_EQ(counter->allText, 2);
  // 2.4 seconds and then 0.2 more stand on either side of the 2.5, leaving room for the wait to
  // end on a whole frame.
  StepSeconds(2.4f);
  EXPECT_FALSE(title->enabled());
  StepSeconds(0.2f);
  EXPECT_TRUE(title->enabled());
}

TEST_F(SMTextManagerTest, LeavingTheRoomDuringTheWaitStartsItOverOnTheNextEntry) {
  counter->AddInt();
  counter->AddInt();
  StepSeconds(2);
  room->SetActive(false);
  // Only half a second of the wait was left, so five seconds would expose one that went on while
  // hidden.
  StepSeconds(5);
  EXPECT_FALSE(title->enabled()) << "nothing waits while the room is hidden";

  room->SetActive(true);
  StepSeconds(2.4f);
  EXPECT_FALSE(title->enabled()) << "the wait starts over, not from the 2 seconds spent";
  StepSeconds(0.2f);
  EXPECT_TRUE(title->enabled());
}

TEST_F(SMTextManagerTest, AFindMadeWhileTheRoomIsHiddenWaitsForTheEntry) {
  counter->AddInt();
  room->SetActive(false);
  counter->AddInt();  // nothing can run on a hidden object: no error, no wait
  EXPECT_TRUE(LogLines(LogType::Error).empty());
  StepSeconds(3);
  room->SetActive(true);
  StepSeconds(2.6f);
  EXPECT_TRUE(title->enabled());
}

}  // namespace
}  // namespace game::testing
