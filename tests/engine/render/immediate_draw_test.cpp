/*
 * Checks that immediate lines and GUI labels are collected per frame and that each line remembers
 * the camera it was drawn after. One helper component draws in LateUpdate, before the cameras
 * render, and another in its camera's post-render call. The tests step one frame and read the
 * static lists, which keep their content until the next frame starts over.
 */
#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/render/immediate_draw.h"
#include "tests/support/engine_test.h"

namespace {

using namespace engine;

// Draws after the frame's updates, before any camera renders.
class Drawer : public Component {
 public:
  void LateUpdate() override {
    ImmediateLines::Begin();
    ImmediateLines::SetColor(Color::red);
    ImmediateLines::Vertex({0, 0, 0});
    ImmediateLines::Vertex({1, 0, 0});
    ImmediateLines::Vertex({1, 1, 0});
    ImmediateLines::Vertex({0, 1, 0});
    // Vertices are taken in pairs: the first and second make one line, the third and fourth
    // another. This fifth has no partner, so End leaves two lines.
    ImmediateLines::Vertex({9, 9, 9});  // a lone vertex makes no line
    ImmediateLines::End();
    GuiLabels::SetColor(Color::yellow);
    GuiLabels::Label({10, 5, 200, 20}, "F1: help", 15);
  }
};

// Draws one line after its own camera has rendered, as the debug drawing kit does.
struct CameraDrawer : Component, IPostRender {
  // Tells the drawers apart in the recorded lines, since each line starts at this height.
  float y = 0;
  void OnPostRender(Camera&) override { ImmediateLines::Line({0, y, 0}, {1, y, 0}, Color::green); }
};

class ImmediateDrawTest : public test::EngineTest {};

TEST_F(ImmediateDrawTest, LinesAndLabelsAreKeptForTheFrameTheyWereDrawnIn) {
  Drawer* drawer = Make("Kit")->AddComponent<Drawer>();
  StepFrames(1);
  const auto& lines = ImmediateLines::lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].from, Vector3(1, 1, 0));
  EXPECT_EQ(lines[1].to, Vector3(0, 1, 0));
  EXPECT_EQ(lines[0].color.r, 1);
  EXPECT_FALSE(lines[0].camera) << "drawn before any camera rendered";
  ASSERT_EQ(GuiLabels::labels().size(), 1u);
  EXPECT_EQ(GuiLabels::labels()[0].text, "F1: help");
  EXPECT_EQ(GuiLabels::labels()[0].color.g, Color::yellow.g);
  // A disabled component gets no LateUpdate, so nothing is drawn in the next frame and what the
  // last one left must be gone.
  drawer->SetEnabled(false);
  StepFrames(1);
  EXPECT_TRUE(ImmediateLines::lines().empty());
  EXPECT_TRUE(GuiLabels::labels().empty());
  // Yellow has no full blue, so a 1 here shows that the colour set by the drawer did not carry
  // over.
  EXPECT_EQ(GuiLabels::color().b, 1) << "white again each frame";
}

// Each line names the camera whose after-render calls drew it, in depth order; a line
// drawn once the render phase is over names none.
TEST_F(ImmediateDrawTest, EachLineRecordsTheCameraItWasDrawnAfter) {
  GameObject* frontObject = Make("Front");
  Camera* front = frontObject->AddComponent<Camera>();
  // The front camera is created first but has the greater depth, so the order of creation can't
  // produce the expected result by chance.
  front->SetDepth(5);
  frontObject->AddComponent<CameraDrawer>()->y = 5;
  GameObject* backObject = Make("Back");
  Camera* back = backObject->AddComponent<Camera>();
  back->SetDepth(-1);
  backObject->AddComponent<CameraDrawer>()->y = -1;
  int listenerLines = 0;
  // Runs once for each of the two cameras, after that camera's own drawer. That makes four lines:
  // back's drawer, listener, front's drawer, listener.
  const int listener = Camera::AddPostRenderListener([&](Camera& cam) {
    ImmediateLines::Line({}, {0, 0, 1}, Color::blue);
    ++listenerLines;
    EXPECT_EQ(ImmediateLines::lines().back().camera.get(), &cam) << "a listener draws after it too";
  });
  StepFrames(1);
  // The listener holds references to this test's locals and must not outlive them.
  Camera::RemovePostRenderListener(listener);
  const auto& lines = ImmediateLines::lines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(listenerLines, 2);
  EXPECT_EQ(lines[0].from.y, -1);
  EXPECT_EQ(lines[0].camera.get(), back);
  EXPECT_EQ(lines[1].camera.get(), back);
  EXPECT_EQ(lines[2].from.y, 5);
  EXPECT_EQ(lines[2].camera.get(), front);
  EXPECT_EQ(lines[3].camera.get(), front);
  ImmediateLines::Line({}, {1, 1, 1}, Color::white);
  EXPECT_FALSE(ImmediateLines::lines().back().camera) << "the render phase is over";
}

}  // namespace
