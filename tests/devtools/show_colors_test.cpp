/*
 * Checks the named colour palette and the component that lays it out as labelled swatches on a
 * canvas. The palette is a fixed list of names and colours, and the component makes one child per
 * entry in the same order, so an index into one is an index into the other. The swatches are built
 * as soon as the component is added and take the row length from the screen width at that moment.
 * For that reason the resolution has to be set first, and a change of width shows only after the
 * component is enabled again.
 */
#include "devtools/show_colors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devtools/color.h"
#include "devtools/display_color.h"
#include "engine/screen/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/support/engine_test.h"

namespace game::DisplayCOLOR {
namespace {

using engine::Color;
using engine::Vector2;

// The order matters as much as the content, since the swatches follow it and the other tests match
// them to the palette by index.
TEST(ColorPaletteTest, AllColorsListsTheWholePaletteInItsOrder) {
  const std::vector<std::string> names = {"white",
                                          "grey.light",
                                          "grey.mid",
                                          "grey.dark",
                                          "black",
                                          "red.blood",
                                          "red.firebrick",
                                          "red.hot",
                                          "red.tomato",
                                          "purple.deep",
                                          "purple.magenta",
                                          "purple.maroon",
                                          "purple.orchid",
                                          "purple.violet",
                                          "blue.cadet",
                                          "blue.cornflower",
                                          "blue.deepsky",
                                          "blue.navy",
                                          "blue.royal",
                                          "turquois.bright",
                                          "turquois.seagreen",
                                          "turquois.aquamarine",
                                          "turquois.dark",
                                          "green.forest",
                                          "green.lime",
                                          "green.spring",
                                          "yellow.fresh",
                                          "yellow.golden",
                                          "yellow.greenish",
                                          "yellow.desert",
                                          "yellow.pale",
                                          "orange.sienna",
                                          "orange.dark",
                                          "orange.redish",
                                          "orange.coral",
                                          "brown.navajo",
                                          "brown.saddle",
                                          "brown.chocolate"};
  const auto& all = COLORDisplay::GetAllColors();
  // Stops the test on a wrong size, because fixed indexes up to 37 are read further down.
  ASSERT_EQ(all.size(), 38u);
  std::vector<std::string> got;
  for (const ColorAndName& e : all) {
    got.emplace_back(e.name);
    EXPECT_EQ(e.color.a, 1.0f) << e.name;
  }
  EXPECT_EQ(got, names);
  // Spot checks against the palette, the shared pairs among them.
  EXPECT_EQ(all[0].color, COLOR::white);
  EXPECT_EQ(all[4].color, COLOR::black);
  EXPECT_EQ(all[8].color, Color(1, 0.388f, 0.278f));
  // These pairs are two names for one colour, so a colour alone cannot be turned back into its
  // name.
  EXPECT_EQ(COLOR::purple::orchid, COLOR::purple::deep);
  EXPECT_EQ(COLOR::blue::cadet, COLOR::blue::cornflower);
  EXPECT_EQ(COLOR::yellow::golden, COLOR::yellow::desert);
  EXPECT_EQ(all[37].color, Color(0.309f, 0.181f, 0.12f));
  // A keeps red, green and blue and replaces only the alpha.
  EXPECT_EQ(COLOR::A(COLOR::red::hot, 0.25f), Color(0.933f, 0, 0, 0.25f));
}

class ShowColorsTest : public test::EngineTest {
 protected:
  // Sets the width before adding the component, because the layout is made during AddComponent.
  // The tests read the swatches straight afterwards, without stepping a frame.
  ShowCOLORs* Lay(int screenWidth) {
    engine::Screen::SetResolution(screenWidth, 1080);
    engine::GameObject* canvas = Make("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    return canvas->AddComponent<ShowCOLORs>();
  }
  static Vector2 Place(const engine::Ref<engine::GameObject>& swatch) {
    return swatch->GetComponent<engine::RectTransform>()->anchoredPosition();
  }
};

TEST_F(ShowColorsTest, SwatchesFillRowsAsWideAsTheScreenAllows) {
  struct Case {
    int screenWidth;
    int perRow;
  };
  // A swatch is 135 wide with a gap of 5, so columns are 140 apart after a left margin of 5. At
  // 700 px a fifth swatch would end at 5 + 4 * 140 + 135 = 700, leaving no margin on the right, so
  // four fit. At 1920 px the thirteenth ends at 1820 and a fourteenth would end at 1960.
  for (const Case& c : {Case{700, 4}, Case{1920, 13}}) {
    ShowCOLORs* show = Lay(c.screenWidth);
    ASSERT_EQ(show->swatches().size(), 38u);
    for (std::size_t i = 0; i < 38; ++i) {
      const auto col = static_cast<float>(i % static_cast<std::size_t>(c.perRow));
      const auto row = static_cast<float>(i / static_cast<std::size_t>(c.perRow));
      // With four to a row, swatch 5 is in column 1 of row 1 and lies at (145, -55). Rows go down
      // by 50, a height of 45 and a gap of 5, and y is negative because it is measured upwards
      // from the top edge.
      EXPECT_EQ(Place(show->swatches()[i]), Vector2(5 + 140 * col, -5 - 50 * row))
          << c.screenWidth << " px, swatch " << i;
    }
  }
}

TEST_F(ShowColorsTest, EachSwatchIsNamedColouredAndLabelledReadably) {
  ShowCOLORs* show = Lay(700);
  const auto& all = COLORDisplay::GetAllColors();
  for (std::size_t i = 0; i < all.size(); ++i) {
    engine::GameObject* swatch = show->swatches()[i].get();
    ASSERT_NE(swatch, nullptr);
    EXPECT_EQ(swatch->name(), all[i].name);
    EXPECT_EQ(swatch->transform()->parent(), show->transform());
    auto* rt = swatch->GetComponent<engine::RectTransform>();
    // Pivot and both anchors are at the top left corner, so the anchored position is the plain
    // offset between the canvas's corner and the swatch's, whatever the canvas size.
    EXPECT_EQ(rt->pivot(), Vector2(0, 1));
    EXPECT_EQ(rt->anchorMin(), Vector2(0, 1));
    EXPECT_EQ(rt->anchorMax(), Vector2(0, 1));
    EXPECT_EQ(rt->sizeDelta(), Vector2(135, 45));
    EXPECT_EQ(swatch->GetComponent<engine::Image>()->color(), all[i].color);
    // Must hold before GetChild(0) is called below.
    ASSERT_EQ(swatch->transform()->childCount(), 1);
    engine::GameObject* label = swatch->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(label->name(), "COLOR_name");
    auto* lrt = label->GetComponent<engine::RectTransform>();
    // Anchors at opposite corners make the label stretch with its swatch, so the centred text is
    // centred on the colour.
    EXPECT_EQ(lrt->anchorMin(), Vector2(0, 0));
    EXPECT_EQ(lrt->anchorMax(), Vector2(1, 1));
    auto* text = label->GetComponent<engine::Text>();
    EXPECT_EQ(text->text(), all[i].name);
    EXPECT_EQ(text->alignment(), engine::TextAnchor::MiddleCenter);
  }
  // Finds a swatch by palette name and returns its text colour. An unknown name gives clear, which
  // matches neither black nor white, so a misspelt name fails the check.
  auto labelOf = [&](std::string_view name) {
    for (const auto& s : show->swatches()) {
      if (s->name() == name) return s->GetComponentInChildren<engine::Text>()->color();
    }
    return Color::clear;
  };
  // Light colours carry black text and dark ones white. The two greys take opposite sides of that
  // choice.
  EXPECT_EQ(labelOf("yellow.pale"), Color::black);
  EXPECT_EQ(labelOf("grey.light"), Color::black);
  EXPECT_EQ(labelOf("grey.dark"), Color::white);
  EXPECT_EQ(labelOf("blue.navy"), Color::white);
}

TEST_F(ShowColorsTest, EnablingAgainLaysThePaletteOutAfreshNotTwice) {
  ShowCOLORs* show = Lay(700);
  show->SetEnabled(false);
  engine::Screen::SetResolution(1920, 1080);
  show->SetEnabled(true);
  // Gives removals that wait for the end of a frame time to happen before the children are
  // counted.
  StepFrames(1);
  EXPECT_EQ(show->transform()->childCount(), 38);
  // Thirteen now fit in a row, so swatch 4 stays in the first one at x = 5 + 4 * 140 = 565. The
  // old layout for 700 px had it at the start of the second row.
  EXPECT_EQ(Place(show->swatches()[4]), Vector2(565, -5));
  EXPECT_EQ(engine::GameObject::Find("COLOR_swatch"), nullptr) << "the template is gone";
}

}  // namespace
}  // namespace game::DisplayCOLOR
