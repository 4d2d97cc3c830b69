/*
 * Tests how a press is shared out between the interface and the world behind it. A press first
 * casts against the canvas: a hit raises onUITap and keeps the world from being cast, a miss
 * raises onNoUITap and lets the press go on to the colliders. Both events write into the fixture's
 * list beside the input service's own, so one comparison shows what was raised and in what order.
 * The remaining tests cover when no cast is made and what happens to the previous result.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/input/ui_manager.h"
#include "levels/level1/moth.h"
#include "puzzles/radio.h"
#include "tests/framework/input/controll_fixture.h"

namespace game::testing {
namespace {

using Strings = std::vector<std::string>;

// An overlay canvas with a button in the middle of the screen and an icon inside it.
class UIManagerTest : public ControllTest {
 protected:
  void SetUp() override {
    ControllTest::SetUp();
    Make("EventSystem")->AddComponent<EventSystem>();
    GameObject* canvas = Make("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<GraphicRaycaster>();
    button = Make("Button", canvas);
    button->AddComponent<RectTransform>()->SetSizeDelta({200, 200});
    button->AddComponent<Image>();
    icon = Make("Icon", button);
    icon->AddComponent<RectTransform>()->SetSizeDelta({50, 50});
    icon->AddComponent<Image>();
    UIManager::onUITap.Add(EventKey(this),
                           [this](bool down) { events.push_back(down ? "ui+" : "ui-"); });
    UIManager::onNoUITap.Add(EventKey(this),
                             [this](bool down) { events.push_back(down ? "noui+" : "noui-"); });
    // Runs a frame with the canvas in place, then drops whatever was logged, so each test starts
    // with an empty list.
    StepFrames(1);
    events.clear();
  }
  void TearDown() override {
    // The events are static and outlive the fixture. Handlers left behind would write into a
    // destroyed list.
    UIManager::onUITap.Remove(EventKey(this));
    UIManager::onNoUITap.Remove(EventKey(this));
    ControllTest::TearDown();
  }
  GameObject* button = nullptr;
  GameObject* icon = nullptr;
};

TEST_F(UIManagerTest, PressOnTheUIBlocksTheWorldAndTellsTheUI) {
  Box("Behind", "CastOrder0", {0, 0, 0});
  Press(kCenter);
  EXPECT_EQ(events, Strings{"ui+"}) << "the world behind the button was not cast";
  EXPECT_TRUE(UIManager::TappedUI);
  // Button and icon both lie under the centre, and both count as pointed at: every graphic hit is
  // kept, not just the topmost.
  EXPECT_TRUE(UIManager::PointAt(button));
  EXPECT_TRUE(UIManager::PointAt(icon));
  Hold(1, kCenter);
  EXPECT_FALSE(UIManager::TappedUI) << "held frames cast nothing";
  EXPECT_EQ(events, Strings{"ui+"});
}

TEST_F(UIManagerTest, PointAtNeedsTheExactObject) {
  // The button reaches 100 pixels from the centre and the icon 25, so an offset of 80 on each axis
  // falls between them.
  Press(kCenter + Vector2(80, 80));  // inside the button, outside the icon
  EXPECT_TRUE(UIManager::PointAt(button));
  EXPECT_FALSE(UIManager::PointAt(icon));
  EXPECT_FALSE(UIManager::PointAt(button->transform()->parent()->gameObject()))
      << "the canvas draws nothing";
}

TEST_F(UIManagerTest, ReleaseOverEmptySpaceSaysNoUITap) {
  Press({10, 10});
  Release();
  EXPECT_EQ(events, (Strings{"noui+", "noui-", "tapUp"}));
}

TEST_F(UIManagerTest, BlockedUICastsNothing) {
  // Each flag has to block by itself. It is cleared again after its turn because it is static and
  // would also block the tests that follow.
  for (bool* flag : {&Radio::AdjustingStation, &Moth::NoTapWhileFlying}) {
    *flag = true;
    Press(kCenter);
    Release();
    EXPECT_FALSE(UIManager::TappedUI);
    *flag = false;
  }
  EXPECT_EQ(std::count(events.begin(), events.end(), "ui+"), 0);
}

TEST_F(UIManagerTest, WithoutAnEventSystemNothingIsHit) {
  Press(kCenter);
  Release();
  // Proves that the earlier press did hit the button; otherwise the false result after the event
  // system is gone would say nothing about a stale hit.
  ASSERT_TRUE(UIManager::PointAt(button));
  DestroyImmediate(GameObject::Find("EventSystem"));
  Box("Behind", "CastOrder0", {0, 0, 0});
  events.clear();
  Press(kCenter);
  EXPECT_FALSE(UIManager::TappedUI) << "the last cast must not repeat";
  EXPECT_FALSE(UIManager::PointAt(button));
  // With no event system the button no longer blocks, so the same press now reaches the box behind
  // it.
  EXPECT_EQ(events, (Strings{"noui+", "tap3D+Behind"}));
  EXPECT_EQ(LogCount("no UI event system"), 1u);
}

}  // namespace
}  // namespace game::testing
