/*
 * Tests the menu's button actions by calling them directly on MenuButtons, without pointer input.
 * The scene holds both variants of the main menu and three panels, and isStart decides which
 * variant the actions hide and bring back. The same flag decides whether Exit quits the
 * application or loads the title, so both tests run with each value.
 */
#include "interface/menu_buttons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/application.h"
#include "tests/interface/title_fixture.h"

namespace game::testing {
namespace {

using Strings = std::vector<std::string>;

class MenuButtonsTest : public TitleTest {
 protected:
  void SetUp() override {
    TitleTest::SetUp();
    build = [this](SceneBuilder& b) {
      SceneNode all = b.Object("AllMenus");
      allMenus = all;
      mainMenu = all.Child("MainMenu");
      mainMenuStart = all.Child("MainMenuStart");
      // The three panels start hidden but both main menus start active, so the component itself
      // has to hide the one that does not fit.
      howText = all.Child("HowText").Inactive();
      volSlider = all.Child("VolSlider").Inactive();
      languages = all.Child("Languages").Inactive();
      buttons = b.Object("Buttons").Add<MenuButtons>([&](MenuButtons& m) {
        m.allMenus = allMenus;
        m.mainMenu = mainMenu;
        m.mainMenuStart = mainMenuStart;
        m.howText = howText;
        m.volSlider = volSlider;
        m.languages = languages;
        m.isStart = isStart;
      });
    };
  }
  // Copied into the component when the scene is built, so a change takes effect only with the next
  // OpenTitle.
  bool isStart = true;
  MenuButtons* buttons = nullptr;
  GameObject *allMenus = nullptr, *mainMenu = nullptr, *mainMenuStart = nullptr, *howText = nullptr,
             *volSlider = nullptr, *languages = nullptr;
};

TEST_F(MenuButtonsTest, ThePanelsSwitchAroundTheTitlesOrTheLevelsMenu) {
  for (bool start : {true, false}) {
    isStart = start;
    OpenTitle();
    GameObject* current = start ? mainMenuStart : mainMenu;
    GameObject* other = start ? mainMenu : mainMenuStart;
    EXPECT_TRUE(current->activeSelf()) << start;
    EXPECT_FALSE(other->activeSelf()) << start;

    buttons->HowToPlay();
    EXPECT_FALSE(current->activeSelf());
    EXPECT_TRUE(howText->activeSelf());
    buttons->ReturnToMenu();
    buttons->Volume();
    EXPECT_TRUE(volSlider->activeSelf());
    buttons->ReturnToMenu();
    buttons->LanguageSelect();
    EXPECT_FALSE(current->activeSelf());
    EXPECT_TRUE(languages->activeSelf());
    buttons->ReturnToMenu();
    EXPECT_TRUE(current->activeSelf());
    EXPECT_FALSE(howText->activeSelf());
    EXPECT_FALSE(volSlider->activeSelf());
    // In a level ReturnToMenu leaves the language panel open, although the menu is shown again
    // beside it.
    EXPECT_EQ(languages->activeSelf(), !start) << "the languages close only on the title";

    buttons->ReturnToGame();
    EXPECT_FALSE(allMenus->activeSelf());
  }
}

TEST_F(MenuButtonsTest, ExitQuitsFromTheTitleAndGoesBackToTheTitleFromALevel) {
  OpenTitle();
  // The counter is not reset here, so the test compares differences and not totals.
  const int before = Application::quitRequests();
  buttons->Exit();
  EXPECT_EQ(Application::quitRequests(), before + 1);
  // Two frames are enough for the level's Exit below to record both scenes, so an empty list here
  // shows that quitting loads nothing.
  StepFrames(2);
  EXPECT_TRUE(loaded.empty());

  isStart = false;
  OpenTitle();
  buttons->Exit();
  EXPECT_EQ(Application::quitRequests(), before + 1);
  StepFrames(2);
  EXPECT_EQ(loaded, (Strings{"LoadingScene", "TitleScreen_New"}));
}

}  // namespace
}  // namespace game::testing
