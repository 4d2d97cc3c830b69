/*
 * Presses an old barrel up to twenty times and checks which of its five looks is showing. The
 * tests rebuild the scene with OpenOldBarrel, then either tap through simulated input, which
 * reaches the manager by way of ClickBarrel, or call the manager directly when they need a press
 * of a chosen kind. Results are read back from the active look object, the recorded sounds and the
 * manager's own count.
 */
#include "levels/level2/barrel_manager.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "levels/level2/click_barrel.h"
#include "tests/levels/level2/level2_fixture.h"

namespace game::testing {
namespace {

// The older barrel: five looks, the first shown, and its tap target before the camera.
class BarrelManagerTest : public Level2PartTest {
 protected:
  void OpenOldBarrel() {
    Open([this](SceneBuilder& b) {
      SceneNode m = b.Object("OldBarrels");
      root = m.get();
      SceneNode tap = b.Object("OldBarrel", m).At({0, 0, 20});
      Box(tap);
      std::array<engine::GameObject*, 5> looks{};
      for (int i = 0; i < 5; ++i) {
        // The names run from Look1 to Look5 so that ShownLook can search by the number it returns,
        // while the array stays zero-based.
        SceneNode look = m.Child("Look" + std::to_string(i + 1));
        if (i > 0) look.Inactive();
        looks[static_cast<std::size_t>(i)] = look.get();
      }
      manager = m.Add<BarrelManager>([&](BarrelManager& bm) {
        bm.barrel = tap.get();
        bm.barrel1 = looks[0];
        bm.barrel2 = looks[1];
        bm.barrel3 = looks[2];
        bm.barrel4 = looks[3];
        bm.barrel5 = looks[4];
      });
      tap.Add<ClickBarrel>([&](ClickBarrel& c) { c.barMan = manager; });
    });
  }
  // Gives the lowest-numbered active look, or 0 when none is active.
  int ShownLook() const {
    for (int i = 1; i <= 5; ++i) {
      if (Under(root, "Look" + std::to_string(i))->activeSelf()) return i;
    }
    return 0;
  }
  engine::GameObject* root = nullptr;
  BarrelManager* manager = nullptr;
};

TEST_F(BarrelManagerTest, TheLooksChangeAtTheFirstFifthEleventhAndTwentiethPress) {
  OpenOldBarrel();
  // Indexed by the press number, so entry 0 is padding that the loop, starting at 1, does not
  // read. Press 4 still expects look 2, press 5 expects 3, press 11 expects 4 and press 20 expects
  // 5.
  const int lookAfter[] = {0, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 5};
  for (int press = 1; press <= 20; ++press) {
    Tap("OldBarrel");
    EXPECT_EQ(ShownLook(), lookAfter[press]) << press;
  }
  EXPECT_EQ(CountOf("intr_press_bre@OldBarrel"), 20);
  EXPECT_EQ(CountOf("gen_positive@OldBarrels"), 1);
  EXPECT_FALSE(ColliderOf("OldBarrel")->enabled());
}

TEST_F(BarrelManagerTest, AStagePressOfAnotherKindStopsTheLooksForGood) {
  OpenOldBarrel();
  manager->BarrelPressed(ClickBarrel::Barrel::Barrel1);
  for (int i = 2; i <= 4; ++i) manager->BarrelPressed(ClickBarrel::Barrel::Barrel1);
  // Falls on the very press that would have brought look 3, so look 2 has to stay.
  manager->BarrelPressed(ClickBarrel::Barrel::None);  // the fifth
  EXPECT_FALSE(manager->correctBarrel);
  // Carries the presses past 11 and 20 with the matching kind again, to show that the looks do not
  // resume.
  for (int i = 6; i <= 20; ++i) manager->BarrelPressed(ClickBarrel::Barrel::Barrel1);
  EXPECT_EQ(ShownLook(), 2);
  EXPECT_EQ(CountOf("gen_positive@OldBarrels"), 0);
}

TEST_F(BarrelManagerTest, ADragOfFifteenPixelsIsNoPress) {
  OpenOldBarrel();
  const engine::Vector2 from = test::ScreenPointOf("OldBarrel");
  Press(from);
  Hold(1, {from.x + 15, from.y});
  Release();
  EXPECT_EQ(manager->barrelCount, 0);
  Press(from);
  // One pixel less than the drag above still counts, which pins the limit between 14 and 15
  // pixels.
  Hold(1, {from.x + 14, from.y});
  Release();
  EXPECT_EQ(manager->barrelCount, 1);
}

}  // namespace
}  // namespace game::testing
