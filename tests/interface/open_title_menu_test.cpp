/*
 * Checks two title parts in one scene: a press target whose collider opens a hidden menu, and a
 * marker whose enabled state drives Settings::MainGear. SetUp just stores the scene description,
 * so the menu, opener and gear pointers are usable only once OpenTitle has been called.
 */
#include "interface/open_title_menu.h"

#include <gtest/gtest.h>

#include "framework/input/cut_scene.h"
#include "interface/main_menu_gear.h"
#include "interface/settings.h"
#include "tests/interface/title_fixture.h"

namespace game::testing {
namespace {

// A press target that opens a hidden menu, and the title's gear marker.
class OpenTitleMenuTest : public TitleTest {
 protected:
  void SetUp() override {
    TitleTest::SetUp();
    build = [this](SceneBuilder& b) {
      menu = b.Object("Menu").Inactive();
      Button(b, "Elsewhere", {4, 0, 0});
      SceneNode target = Button(b, "Open", {-4, 0, 0});
      opener = b.Object("Opener").Add<OpenTitleMenu>([&](OpenTitleMenu& o) {
        o.col = target->GetComponent<Collider>();
        o.menu = menu;
      });
      gear = b.Object("Gear").Add<MainMenuGear>();
    };
  }
  GameObject* menu = nullptr;
  OpenTitleMenu* opener = nullptr;
  MainMenuGear* gear = nullptr;
};

TEST_F(OpenTitleMenuTest, APressOnTheColliderOpensTheMenuBeforeTheRelease) {
  OpenTitle();
  test::PressOn("Elsewhere");
  StepFrames(2);
  EXPECT_FALSE(menu->activeSelf());
  InputDriver::Release();
  StepFrames(1);

  // The flag is static, so it is cleared again below before the press that has to succeed.
  CutScene::IsPlaying = true;
  test::PressOn("Open");
  StepFrames(2);
  EXPECT_FALSE(menu->activeSelf()) << "a blocked press is not reported";
  InputDriver::Release();
  StepFrames(1);
  CutScene::IsPlaying = false;

  test::PressOn("Open");
  StepFrames(2);
  // The button is still held here, so it was the press that opened the menu; the opener has also
  // gone inactive.
  EXPECT_TRUE(menu->activeSelf());
  EXPECT_FALSE(opener->isActive);
}

TEST_F(OpenTitleMenuTest, TheGearMarkerAllowsTheTitleGearWhileEnabled) {
  OpenTitle();
  EXPECT_TRUE(Settings::MainGear);
  gear->SetEnabled(false);
  EXPECT_FALSE(Settings::MainGear);
  gear->SetEnabled(true);
  EXPECT_TRUE(Settings::MainGear);
}

}  // namespace
}  // namespace game::testing
