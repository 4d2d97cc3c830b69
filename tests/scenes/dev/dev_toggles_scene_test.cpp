/*
 * Loads the developer toggles scene and works it through a key and screen taps, then checks the
 * objects the buttons are meant to switch. Scenes are registered before the load, which finds its
 * scene by name. One test opens the canvas with F8 and follows the buttons' effects; the other
 * reads the scenery list without opening anything.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devtools/fancy_cam.h"
#include "devtools/qs_scene_list.h"
#include "engine/input/input.h"
#include "engine/render/image_effects.h"
#include "engine/ui/image.h"
#include "framework/fade/effect_cam.h"
#include "scenes/scene_list.h"
#include "tests/support/engine_test.h"

namespace {

using namespace engine;

// The developer toggles' stage, driven as a developer would: F8, then the buttons down
// the right edge of a 1920 x 1080 screen.
class DevTogglesSceneTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    game::RegisterScenes();
    LoadSceneNow("DevToggles");
    StepFrames(2);
  }
  // The two frames after the tap let the button act before the test looks.
  void Tap(Vector2 p) {
    InputDriver::Tap(p);
    StepFrames(2);
  }
};

TEST_F(DevTogglesSceneTest, TheCanvasShowsOnF8AndItsButtonsSwitchTheEffectCamerasEffects) {
  ASSERT_NE(GameObject::Find("DevKeys"), nullptr);
  ASSERT_EQ(GameObject::Find("DebugCanvas"), nullptr);  // hidden: not found
  InputDriver::Key("f8");
  StepFrames(2);
  ASSERT_NE(GameObject::Find("DebugCanvas"), nullptr);
  game::EffectCam* effectCam = game::EffectCam::Inst();
  ASSERT_NE(effectCam, nullptr);
  ASSERT_TRUE(effectCam->fxaa);
  Tap({1770, 840});
  EXPECT_FALSE(effectCam->fxaa->enabled());
  EXPECT_EQ(GameObject::Find("FXAA")->GetComponent<Image>()->color(), Color::gray);
  // A single button switches off both grain and bloom.
  Tap({1770, 740});
  EXPECT_FALSE(effectCam->GetComponent<NoiseAndGrain>()->enabled());
  EXPECT_FALSE(effectCam->GetComponent<Bloom>()->enabled());
  // Find skips inactive objects, so a null result here means the scenery has been hidden, not
  // necessarily destroyed.
  Tap({1770, 440});
  EXPECT_EQ(GameObject::Find("HillsAndEdges"), nullptr);
  EXPECT_EQ(GameObject::Find("HillsAndEdges02"), nullptr);
  ASSERT_NE(game::FancyCam::Inst(), nullptr);
}

TEST_F(DevTogglesSceneTest, TheSceneryListIsSortedByNameAndTheBlankSpaceIsOff) {
  auto* holder = FindObjectOfType<game::QS_SceneList>();
  ASSERT_NE(holder, nullptr);
  ASSERT_EQ(holder->lists.size(), 1u);
  std::vector<std::string> names;
  for (int i = 0; i < 4; ++i) names.push_back(holder->lists[0].GetObject(i, true)->name());
  // The space at the end of "Mist " belongs to the object's name, and the comparison is exact.
  EXPECT_EQ(names, (std::vector<std::string>{"HillsAndEdges", "HillsAndEdges02", "Mist ", "Rain"}));
  EXPECT_EQ(holder->gameObject()->hideFlags, game::QS_SceneList::kHideInHierarchy);
  EXPECT_EQ(GameObject::Find("BlankSpace"), nullptr);
}

}  // namespace
