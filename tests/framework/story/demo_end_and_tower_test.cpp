/*
 * Covers two ways a story closes: the demo's end texts, and a tower of copied segments that is
 * taken down by a tap. Each fixture describes its scene in a build function, loads it, and keeps
 * raw pointers to the parts it inspects. The demo tests then step through the fades and holds and
 * look just before and just after each expected change. The tower tests compare the tower's own
 * list with the copies actually found in the scene, since either could be wrong alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/text/typeset.h"
#include "framework/sound/theme_and_ambience.h"
#include "framework/story/to_end_everything.h"
#include "framework/story/tower_test.h"
#include "framework/story/vizireduv_demo_end.h"
#include "scenes/support/rigs.h"
#include "tests/framework/story/story_fixture.h"
#include "tests/support/pointer_helpers.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::Typeset;
using engine::Vector2;
using engine::Vector3;

class DemoEndTest : public StoryTest {
 protected:
  void Open(bool brenna) {
    // The sister is chosen before the scene loads, because the texts begin to run with it.
    SisterSet::SetBrenna(brenna);
    build = [this](SceneBuilder& b) {
      b.Object("ThemeAndAmbience").Add<ThemeAndAmbience>();
      SceneNode end = b.Object("DemoEnd");
      demo = end.Add<VizireduvDemoEnd>();
      demo->tmp1 = text1 = end.Child("Text1").Add<Typeset>();
      demo->tmpA = textA = end.Child("TextA").Add<Typeset>();
      SceneNode res = end.Child("Restart").Inactive();
      demo->resText = res;
      restart = res;
    };
    LoadRig();
  }
  // Keeps the primary button down from the next frame on.
  static void HoldDown() { engine::InputDriver::Press(Vector2(100, 100)); }

  VizireduvDemoEnd* demo = nullptr;
  Typeset* text1 = nullptr;
  Typeset* textA = nullptr;
  GameObject* restart = nullptr;
};

// The fade in ends at 0.7 s, so 0.8 s shows the full text. Twenty more seconds change nothing: it
// is a press that lets the sequence go on.
TEST_F(DemoEndTest, WithoutAPressTheFirstTextStaysForEver) {
  Open(true);
  EXPECT_TRUE(LogContains("Showing End Texts"));
  EXPECT_EQ(text1->color().a, 0.0f);
  EXPECT_TRUE(text1->color().r == 1 && text1->color().g == 1 && text1->color().b == 1);
  StepSeconds(0.8f);
  EXPECT_EQ(text1->color().a, 1.0f);
  StepSeconds(20);
  EXPECT_EQ(text1->color().a, 1.0f);
  EXPECT_EQ(textA->color().a, 0.0f);
  EXPECT_FALSE(restart->activeSelf());
}

TEST_F(DemoEndTest, TheFirstSisterHoldsEachOfHerTwoTextsThreeSecondsEvenWithAFingerDown) {
  Open(true);
  HoldDown();
  // 0.7 s in, 3 s held, 0.7 s out.
  StepSeconds(4.3f);
  EXPECT_GT(text1->color().a, 0.0f);
  StepSeconds(0.2f);
  EXPECT_EQ(text1->color().a, 0.0f);
  EXPECT_GT(textA->color().a, 0.0f);
  // The second text starts at 4.4 s, is full at 5.1 s, holds until 8.1 s and is gone at 8.8 s. The
  // checks at 7.9 s and 9.1 s stand on either side of that fade out.
  StepSeconds(3.4f);  // 7.9 s
  EXPECT_EQ(textA->color().a, 1.0f);
  EXPECT_FALSE(restart->activeSelf());
  StepSeconds(1.2f);  // 9.1 s
  EXPECT_EQ(textA->color().a, 0.0f);
  EXPECT_TRUE(restart->activeSelf());
}

TEST_F(DemoEndTest, TheSecondSisterHoldsSevenSecondsAfterAnEarlyTapAndReadsOneText) {
  Open(false);
  StepSeconds(1);
  EXPECT_EQ(text1->color().a, 1.0f);
  engine::InputDriver::Tap(Vector2(100, 100));
  // The 7 s run from the end of the fade in and not from the tap: 0.7 + 7 = 7.7 s, then 0.7 s of
  // fade out ends at 8.4 s. Counted from the tap at 1 s, the text would still be visible at 8.5 s.
  StepSeconds(6.6f);
  EXPECT_EQ(text1->color().a, 1.0f) << "the hold lasts 7 s";
  StepSeconds(0.9f);  // 8.5 s
  EXPECT_EQ(text1->color().a, 0.0f);
  EXPECT_TRUE(restart->activeSelf());
  EXPECT_EQ(textA->color().a, 0.0f);
}

TEST_F(DemoEndTest, TheWayToTheIntroLoadsTheTitleThroughTheLoadingScene) {
  Open(true);
  engine::Aurix::ClearCalls();
  demo->GoToIntro();
  EXPECT_EQ(Events("DemoEnd"), std::vector<std::string>{"world_zoom_movement@DemoEnd"});
  EXPECT_EQ(Events("ThemeAndAmbience"),
            std::vector<std::string>{"intro_fall_into_clock@ThemeAndAmbience"});
  EXPECT_FALSE(LogContains("Can't transition"));
  EXPECT_EQ(SceneLoading::sceneToLoad, "TitleScreen_New");
  EXPECT_TRUE(ReachesScene("TitleScreen_New")) << "the player is not left on the texts";
}

// A tower of copied segments beside a tappable text that ends it, tapped through the
// main camera.
class TowerTestTest : public StoryTest {
 protected:
  // The tower is built before the tappable text, whose component takes pointers to both the tower
  // object and its TowerTest.
  void Open(int height) {
    build = [this, height](SceneBuilder& b) {
      BuildInputService(b);
      BuildMainCamera(b, {0, 0, -10});
      SceneNode segment = b.Object("Segment").At({0, -50, 0}).Rotated({0, 30, 0});
      SceneNode towerNode = b.Object("Tower").At({10, 1, 0});
      tower = towerNode.Add<TowerTest>([&](TowerTest& t) {
        t.extend = segment->transform();
        t.height = height;
      });
      SceneNode end = b.Object("End").Inactive();
      SceneNode text = b.Object("EndIt");
      text.Add<Typeset>();
      text.Add<engine::BoxCollider>([](engine::BoxCollider& c) { c.size = {2, 1, 1}; });
      toEnd = text.Add<ToEndEverything>([&](ToEndEverything& t) {
        t.colObj = text;
        t.tower = towerNode;
        t.end = end;
        t.toW = tower;
      });
    };
    LoadRig();
    StepFrames(1);
  }
  std::vector<float> Heights() const {
    std::vector<float> out;
    for (const auto& t : tower->extendList) out.push_back(t->position().y);
    return out;
  }
  // Counts copies by their clone name among the scene's root objects, independently of the tower's
  // list, so a copy the list has forgotten still shows. The source segment has no such suffix and
  // is not counted.
  static int Segments() {
    int n = 0;
    for (GameObject* go : engine::SceneManager::GetActiveScene()->GetRootGameObjects()) {
      n += go->name() == "Segment(Clone)";
    }
    return n;
  }

  TowerTest* tower = nullptr;
  ToEndEverything* toEnd = nullptr;
};

TEST_F(TowerTestTest, SegmentsStackFromTheBaseWithTheSegmentsRotation) {
  Open(3);
  ASSERT_EQ(tower->extendList.size(), 3u);
  // The tower stands at y = 1. The first copy sits 19.54 above that and each further one 12.9
  // higher: 32.44, then 45.34. The position comes from the tower, while the turn of 30 degrees
  // comes from the segment, whose own height of -50 plays no part.
  const std::vector<float> expected{1 + 19.54f, 1 + 32.44f, 1 + 45.34f};
  const std::vector<float> got = Heights();
  for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(got[i], expected[i], 1e-3f);
  for (const auto& t : tower->extendList) {
    EXPECT_EQ(t->position().x, 10);
    EXPECT_NEAR(t->eulerAngles().y, 30, 1e-3f);
  }
  EXPECT_EQ(Segments(), 3);
}

TEST_F(TowerTestTest, DestroyingForgetsTheSegmentsSoARebuildDestroysNothingTwice) {
  Open(3);
  tower->DestroyExtends();
  EXPECT_TRUE(tower->extendList.empty()) << "no dead entries left behind";
  tower->CreateExtends();  // in the same frame, before the old ones are gone
  EXPECT_EQ(tower->extendList.size(), 3u);
  StepFrames(1);
  // Three and not six: the old copies are gone after the frame, and the live pointers below show
  // that the list holds the new ones.
  EXPECT_EQ(Segments(), 3);
  for (const auto& t : tower->extendList) EXPECT_TRUE(t.get());
}

TEST_F(TowerTestTest, NoHeightNoSegments) {
  Open(0);
  EXPECT_TRUE(tower->extendList.empty());
  EXPECT_EQ(Segments(), 0);
}

TEST_F(TowerTestTest, TheTappedEndTakesTheTowerDownAndShowsTheEnd) {
  Open(2);
  // Drops the sounds made while the scene was loading, so that only those of the tap are compared.
  engine::Aurix::ClearCalls();
  test::TapOn("EndIt");
  StepFrames(3);
  EXPECT_EQ(Segments(), 0);
  EXPECT_TRUE(tower->extendList.empty());
  EXPECT_EQ(Events("EndIt"), std::vector<std::string>{"world_zoom_movement@EndIt"});
  EXPECT_TRUE(engine::GameObject::Find("End"));
  EXPECT_FALSE(tower->gameObject()->activeSelf());
}

}  // namespace
}  // namespace game::testing
