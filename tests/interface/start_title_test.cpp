#include "interface/start_title.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "interface/experience_anim.h"
#include "tests/interface/title_fixture.h"

namespace game::testing {
namespace {

using Strings = std::vector<std::string>;

// The first page with the start button on it, the hidden second page and the picture
// that slides away.
class StartTitleTest : public TitleTest {
 protected:
  void SetUp() override {
    TitleTest::SetUp();
    build = [this](SceneBuilder& b) {
      SceneNode first = b.Object("Step1");
      step1 = first;
      step2 = b.Object("Step2").Inactive();
      Button(b, "Start", {0, -2, 0}, first).Add<StartTitle>([&](StartTitle& s) {
        s.sound = "intr_press_bre";
        s.step1 = step1;
        s.step2 = step2;
      });
      picture = b.Object("Picture");
      b.Object("ExperienceAnim").Add<ExperienceAnim>([&](ExperienceAnim& a) {
        a.image = picture;
        a.text = b.Object("TitleText");
        a.downMove = -12;
        a.menu = b.Object("Menu").Add<MainMenu>();
        a.overlay = b.Object("Overlay").Add<SpriteRenderer>();
        a.overlay2 = b.Object("Black").Add<SpriteRenderer>();
      });
    };
  }
  GameObject *step1 = nullptr, *step2 = nullptr, *picture = nullptr;
};

TEST_F(StartTitleTest, StartHidesThePageSlidesThePictureAwayAndShowsTheSecondPageAfterTheHowTo) {
  OpenTitle();
  Aurix::ClearCalls();
  Tap("Start");
  EXPECT_EQ(Posted(), Strings{"intr_press_bre@Start"});
  EXPECT_FALSE(step1->activeSelf());
  EXPECT_TRUE(ExperienceAnim::AnimatedOut);
  EXPECT_FALSE(step2->activeSelf()) << "not before the picture is away";
  // The slide's last step, then the how-to pages; they end at once here, as no pages are
  // in the scene.
  StepFrames(50);
  EXPECT_EQ(picture->transform()->localPosition(), Vector3(0, -12, 0));
  EXPECT_TRUE(step2->activeSelf());
}

TEST_F(StartTitleTest, ADragOffTheStartButtonStartsNothing) {
  OpenTitle();
  test::DragFrom("Start", Vector2(200, 900), 4);
  StepFrames(6);
  EXPECT_TRUE(step1->activeSelf());
  EXPECT_FALSE(ExperienceAnim::AnimatedOut);
}

}  // namespace
}  // namespace game::testing
