/*
 * Tests two hover effects: MenuHover enlarges the listed button under the pointer, and MouseHover
 * changes a text's size and plays a sound. The tests move the pointer with MoveTo, which steps one
 * frame, and then read scales, font sizes and posted sounds. Both effects must act once per entry
 * and undo themselves when the pointer leaves or when they are switched off.
 */
#include "interface/menu_hover.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/application.h"
#include "engine/text/typeset.h"
#include "interface/mouse_hover.h"
#include "tests/interface/title_fixture.h"

namespace game::testing {
namespace {

using Strings = std::vector<std::string>;

// Two hover buttons on "Default" (B stretched), one on another layer, an object on
// "Default" that is no button, and a hover text.
class MenuHoverTest : public TitleTest {
 protected:
  void SetUp() override {
    TitleTest::SetUp();
    build = [this](SceneBuilder& b) {
      a = Button(b, "A", {-5, 0, 0});
      // The uneven scale tells a factor from a fixed size: enlarged, B must be (1.15, 2.3, 1.15).
      bButton = Button(b, "B", {5, 0, 0}).Scaled({1, 2, 1});
      // C is in the button list but not on "Default", so only the layer can keep it from growing.
      c = Button(b, "C", {0, -3, 0}).Layer("CastOrder0");
      Button(b, "Other", {0, 3, 0});
      hover = b.Object("Hover").Add<MenuHover>([&](MenuHover& h) {
        h.buttons = {Ref<GameObject>(a), Ref<GameObject>(bButton), Ref<GameObject>(c)};
      });
      SceneNode label = Button(b, "Label", {-5, 3.5f, 0});
      text = label.Add<Typeset>([](Typeset& t) { t.SetText("Start"); });
      mouse = label.Add<MouseHover>([](MouseHover& m) {
        m.fontSizeEnter = 48;
        m.fontSizeExit = 36;
        m.hover = "touch_hard_wood";
      });
    };
  }
  // The frame is needed because the hover reacts to the new position only while the scene is
  // stepped.
  void MoveTo(std::string_view name) {
    InputDriver::Move(test::ScreenPointOf(name));
    StepFrames(1);
  }
  Vector3 Scale(GameObject* go) const { return go->transform()->localScale(); }

  GameObject *a = nullptr, *bButton = nullptr, *c = nullptr;
  MenuHover* hover = nullptr;
  Typeset* text = nullptr;
  MouseHover* mouse = nullptr;
};

TEST_F(MenuHoverTest, TheButtonUnderThePointerGrowsByAFifteenthAndShrinksWhenLeft) {
  OpenTitle();
  const Vector3 one(1, 1, 1), stretched(1, 2, 1);
  MoveTo("A");
  EXPECT_EQ(Scale(a), one * 1.15f);
  EXPECT_EQ(MenuHover::hoverObject.get(), a);
  // If the factor were applied again on each frame, the scale would pass 1.5 after these three.
  StepFrames(3);
  EXPECT_EQ(Scale(a), one * 1.15f) << "grown once, not every frame";

  MoveTo("B");
  EXPECT_EQ(Scale(a), one);
  EXPECT_EQ(Scale(bButton), stretched * 1.15f) << "from its own start scale";

  MoveTo("Other");
  EXPECT_EQ(Scale(bButton), stretched);
  // "Other" lies on the cast layer but is not in the list, so hoverObject becomes null and does
  // not name it.
  EXPECT_EQ(MenuHover::hoverObject.get(), nullptr);

  MoveTo("C");
  EXPECT_EQ(Scale(c), one) << "only the layer Default is cast";

  MoveTo("A");
  // No frame is stepped afterwards, so the scale has to be restored during the switch-off itself.
  hover->SetEnabled(false);
  EXPECT_EQ(Scale(a), one) << "switched off, it leaves nothing enlarged";
}

TEST_F(MenuHoverTest, OnAHandheldDeviceTheHoverSwitchesItselfOff) {
  // Set before the title opens, because the hover must already be off when the first check runs.
  Application::SetPlatform(RuntimePlatform::Android);
  OpenTitle();
  EXPECT_FALSE(hover->enabled());
  MoveTo("A");
  StepFrames(2);
  EXPECT_EQ(Scale(a), Vector3(1, 1, 1));
}

TEST_F(MenuHoverTest, MouseHoverGrowsTheTextAndSoundsOnceOnEnteringAndOnceOnLeaving) {
  OpenTitle();
  EXPECT_FLOAT_EQ(text->fontSize(), 36);
  Aurix::ClearCalls();
  MoveTo("Label");
  EXPECT_FLOAT_EQ(text->fontSize(), 48);
  // Staying on the label for five more frames must not repeat the sound.
  StepFrames(5);
  EXPECT_EQ(Posted(), Strings{"touch_hard_wood@Label"});
  MoveTo("Other");
  EXPECT_FLOAT_EQ(text->fontSize(), 36);
  EXPECT_EQ(Posted(), (Strings{"touch_hard_wood@Label", "touch_hard_wood@Label"}));

  MoveTo("Label");
  // Hiding the object skips the normal leaving by pointer, so the size and the hOver flag have to
  // be reset on this path as well.
  mouse->gameObject()->SetActive(false);
  mouse->gameObject()->SetActive(true);
  EXPECT_FLOAT_EQ(text->fontSize(), 36) << "hidden while hovered, it comes back small";
  EXPECT_FALSE(mouse->hOver);
}

}  // namespace
}  // namespace game::testing
