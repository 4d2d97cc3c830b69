// The debug canvas and the free camera join every scene of an editor run, and no other.
#include "scenes/dev/editor_tools.h"

#include <gtest/gtest.h>

#include "devtools/debug_canvas_toggle.h"
#include "devtools/fancy_cam.h"
#include "engine/core/scene.h"
#include "engine/platform/application.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using namespace engine;

// Both registered scenes build nothing, so whatever tool a test finds in them was put there by
// InstallEditorTools. Clearing the registry first leaves One and Two as the only scenes.
class EditorToolsTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SceneManager::ClearRegistry();
    SceneManager::Register("One", [](Scene&) {});
    SceneManager::Register("Two", [](Scene&) {});
  }
};

TEST_F(EditorToolsTest, APlayersRunCarriesNone) {
  InstallEditorTools();
  LoadSceneNow("One");
  StepFrames(1);
  EXPECT_EQ(FindObjectOfType<DebugCanvasToggle>(), nullptr);
  EXPECT_EQ(FindObjectOfType<FancyCam>(), nullptr);
  EXPECT_EQ(GameObject::Find("DebugCanvas"), nullptr);
}

TEST_F(EditorToolsTest, AnEditorRunHasACanvasInEverySceneAndOneFreeCameraThroughThemAll) {
  // The other test leaves this flag alone and finds no tools, so the flag alone makes the
  // difference.
  Application::SetIsEditor(true);
  InstallEditorTools();
  LoadSceneNow("One");
  StepFrames(1);
  FancyCam* cam = FancyCam::Inst();
  ASSERT_NE(cam, nullptr);
  GameObject* canvas = FindObjectOfType<DebugCanvasToggle>()->canvas.get();
  ASSERT_NE(canvas, nullptr);
  EXPECT_FALSE(canvas->activeSelf());  // until F8
  LoadSceneNow("Two");
  StepFrames(1);
  EXPECT_EQ(FindObjectsOfType<FancyCam>().size(), 1u);
  // Comparing the pointer shows that the same camera lived through the load; a count of one would
  // also fit a camera rebuilt for each scene.
  EXPECT_EQ(FancyCam::Inst(), cam);
  EXPECT_EQ(FindObjectsOfType<DebugCanvasToggle>().size(), 1u);
  EXPECT_NE(FindObjectOfType<DebugCanvasToggle>()->canvas.get(), nullptr);
}

}  // namespace
}  // namespace game
