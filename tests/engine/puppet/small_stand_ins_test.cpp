#include <gtest/gtest.h>

#include "engine/puppet/immediate_draw.h"
#include "engine/puppet/puppet_global_control.h"
#include "tests/support/engine_test.h"

namespace {

using namespace engine;

// Draws after the frame's updates, as a camera's after-render hook would.
class Drawer : public Component {
 public:
  void LateUpdate() override {
    ImmediateLines::Begin();
    ImmediateLines::SetColor(Color::red);
    ImmediateLines::Vertex({0, 0, 0});
    ImmediateLines::Vertex({1, 0, 0});
    ImmediateLines::Vertex({1, 1, 0});
    ImmediateLines::Vertex({0, 1, 0});
    ImmediateLines::Vertex({9, 9, 9});  // a lone vertex makes no line
    ImmediateLines::End();
    GuiLabels::SetColor(Color::yellow);
    GuiLabels::Label({10, 5, 200, 20}, "F1: help", 15);
  }
};

class SmallStandInsTest : public test::EngineTest {};

TEST_F(SmallStandInsTest, TheFlipFlagIsStoredAndCopied) {
  GameObject* raven = Make("Raven");
  PuppetGlobalControl* control = raven->AddComponent<PuppetGlobalControl>();
  control->flip = true;
  GameObject* copy = Instantiate(raven);
  EXPECT_TRUE(copy->GetComponent<PuppetGlobalControl>()->flip);
  EXPECT_FLOAT_EQ(raven->transform()->localScale().x, 1) << "the transform is not touched";
}

TEST_F(SmallStandInsTest, LinesAndLabelsAreKeptForTheFrameTheyWereDrawnIn) {
  Drawer* drawer = Make("Kit")->AddComponent<Drawer>();
  StepFrames(1);
  const auto& lines = ImmediateLines::lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].from, Vector3(1, 1, 0));
  EXPECT_EQ(lines[1].to, Vector3(0, 1, 0));
  EXPECT_EQ(lines[0].color.r, 1);
  ASSERT_EQ(GuiLabels::labels().size(), 1u);
  EXPECT_EQ(GuiLabels::labels()[0].text, "F1: help");
  EXPECT_EQ(GuiLabels::labels()[0].color.g, Color::yellow.g);
  drawer->SetEnabled(false);
  StepFrames(1);
  EXPECT_TRUE(ImmediateLines::lines().empty());
  EXPECT_TRUE(GuiLabels::labels().empty());
  EXPECT_EQ(GuiLabels::color().b, 1) << "white again each frame";
}

}  // namespace
