/*
 * Drives the lizard's two runs by moving vases, and checks the footprints' text on its own.
 * Lifting vase A sends it along the first path to hide again, and lifting vase B then sends it
 * along the footprints into the cage, which sets and saves Trapped. The state field records how
 * far the hunt has come, running is true during a run, and animating covers the second run and a
 * pause after it. The first run also blocks input through the shared CutScene flag, so a run cut
 * short has to give it back.
 */
#include "levels/level2/hunt_the_lizzard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/paths/simple_path.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/typeset.h"
#include "framework/input/cut_scene.h"
#include "framework/save/save_system.h"
#include "interface/text_anim/spline_text.h"
#include "levels/level2/animate_foot_steps.h"
#include "tests/levels/level2/level2_fixture.h"
#include "tests/levels/level2/level2_kit.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::Vector3;

// The first path 7 long (a quarter second's run), the footprints 14 long, and the cage
// a little beyond them.
class HuntTest : public Level2PartTest {
 protected:
  SimplePath* Path(const std::string& name, std::vector<Vector3> at) {
    GameObject* go = Make(name, root);
    // The path is switched on only after its joints are in the list, so it never starts up without
    // them.
    go->SetActive(false);
    auto* p = go->AddComponent<SimplePath>();
    for (std::size_t i = 0; i < at.size(); ++i) {
      GameObject* j = Make(name + "Joint" + std::to_string(i), go);
      j->transform()->SetPosition(at[i]);
      p->joints.emplace_back(j->transform());
    }
    go->SetActive(true);
    return p;
  }
  GameObject* At(const std::string& name, Vector3 p) {
    GameObject* go = Make(name, root);
    go->transform()->SetPosition(p);
    return go;
  }
  void Build() {
    root = Make("Hunt");
    root->SetActive(false);
    hunt = root->AddComponent<HuntTheLizzard>();
    GameObject* lizard = At("Lizard", {0, 0, 0});
    lizard->AddComponent<engine::SpriteRenderer>();
    hunt->lizzard = lizard->transform();
    hunt->hideSpline = Path("HidePath", {{0, 0, 0}, {3.5f, 0, 0}, {7, 0, 0}});
    hunt->textSpline = Path("TextPath", {{7, -1, 0}, {14, -1, 0}, {21, -1, 0}});
    vaseA = At("VaseA", {0, 0, 0});
    vaseB = At("VaseB", {7, 0, 0});
    hunt->vaseA = vaseA->transform();
    hunt->vaseB = vaseB->transform();
    // The footprints end at x 21, so the lizard still has 2 to go to the entry and 1 more to the
    // cage; reaching the end of the text is not yet being caught.
    hunt->cageEntry = At("CageEntry", {23, -1, 0})->transform();
    hunt->cage = At("Cage", {24, -1, 0})->transform();
    hunt->footSteps = Make("Footprints", root)->AddComponent<AnimateFootSteps>();
    root->SetActive(true);
    StepFrames(1);
  }
  // Shifts the vase from where it stands now, so repeated calls add up.
  void Move(GameObject* vase, float by) {
    vase->transform()->SetPosition(vase->transform()->position() + Vector3(0, by, 0));
  }
  GameObject* root = nullptr;
  GameObject* vaseA = nullptr;
  GameObject* vaseB = nullptr;
  HuntTheLizzard* hunt = nullptr;
};

using State = HuntTheLizzard::LizzardState;

TEST_F(HuntTest, TheFirstRunBlocksInputAndTheSecondEndsInTheCage) {
  Build();
  Move(vaseA, 0.15f);
  StepFrames(2);
  EXPECT_FALSE(hunt->running) << "moved less than 0.2";
  // The vase is now 0.3 from its start although neither step reached 0.2, so the distance counts
  // from the resting place and not from frame to frame.
  Move(vaseA, 0.15f);
  StepFrames(1);
  EXPECT_TRUE(hunt->running);
  EXPECT_TRUE(CutScene::IsPlaying) << "run A blocks input";
  EXPECT_EQ(Count("_01basement_lizard_footstep_start"), 1);
  // Enough for the quarter second run and the clean-up after it.
  StepSeconds(0.4f);
  EXPECT_FALSE(hunt->running);
  EXPECT_FALSE(CutScene::IsPlaying);
  EXPECT_EQ(hunt->state, State::HiddenAgain);
  EXPECT_EQ(Count("_01basement_lizard_footstep_stop"), 1);

  Move(vaseB, 0.3f);
  StepFrames(1);
  EXPECT_TRUE(hunt->running);
  EXPECT_TRUE(hunt->animating);
  EXPECT_FALSE(CutScene::IsPlaying) << "run B does not block input";
  StepSeconds(0.6f);
  EXPECT_FALSE(HuntTheLizzard::Trapped) << "not before it is inside";
  // This makes 1.1 s since the second run began, by which time the lizard must be inside and the
  // cage shut.
  StepSeconds(0.5f);
  EXPECT_TRUE(HuntTheLizzard::Trapped);
  EXPECT_EQ(hunt->state, State::Trapped);
  EXPECT_TRUE(SaveSystem::GetBool("02.Lizzard", false));
  EXPECT_EQ(Count("_01basement_cage_closing"), 1);
  EXPECT_TRUE(hunt->animating) << "two seconds more";
  // Trapped is already set and saved at this point; only animating waits for the two second pause
  // to pass.
  StepSeconds(2.1f);
  EXPECT_FALSE(hunt->animating);
  EXPECT_LT(Vector3::Distance(hunt->lizzard->position(), {24, -1, 0}), 0.05f);
}

// Leaving mid-run: input comes back, the run stops, and the same vase starts it again.
TEST_F(HuntTest, ARunCutByLeavingCanStartAgain) {
  Build();
  Move(vaseA, 0.5f);
  StepFrames(2);
  ASSERT_TRUE(CutScene::IsPlaying);
  // Switching off in mid-run stops the run for good, so the state must fall back to the one before
  // it: Hidden after a cut first run, HiddenAgain after a cut second one. Kept at a running state,
  // the vase could not start it again.
  root->SetActive(false);
  EXPECT_FALSE(CutScene::IsPlaying) << "input comes back";
  EXPECT_FALSE(hunt->running);
  root->SetActive(true);
  EXPECT_EQ(hunt->state, State::Hidden);
  Move(vaseA, 0.5f);
  StepSeconds(0.5f);
  EXPECT_EQ(hunt->state, State::HiddenAgain);

  Move(vaseB, 0.5f);
  StepSeconds(0.5f);
  ASSERT_TRUE(hunt->running);
  root->SetActive(false);
  EXPECT_FALSE(hunt->running);
  EXPECT_FALSE(hunt->animating) << "the flight is not held back";
  root->SetActive(true);
  EXPECT_EQ(hunt->state, State::HiddenAgain);
  EXPECT_FALSE(HuntTheLizzard::Trapped);
  Move(vaseB, 0.5f);
  // Four seconds cover the whole second run, and they start from its beginning since the cut one
  // left no progress behind.
  StepSeconds(4);
  EXPECT_TRUE(HuntTheLizzard::Trapped) << "the second run from the start";
}

TEST_F(HuntTest, FootprintsAllFlownAwayStayHidden) {
  GameObject* go = Make("Trail");
  go->SetActive(false);
  auto* t = go->AddComponent<engine::Typeset>();
  t->SetText("step");
  auto* text = go->AddComponent<SplineText>();
  text->typeset = t;
  auto* steps = go->AddComponent<AnimateFootSteps>();
  steps->text = text;
  // Set up by hand so that charCount is known before it is used as the number of blocked letters
  // below.
  text->meshText.Setup(t);
  go->SetActive(true);
  steps->SetLerp(0.5f, 1);
  EXPECT_FLOAT_EQ(text->bVis, 0.5f);
  // Three of the four letters of "step" are gone, so the trail must still be drawn for the last
  // one.
  text->BlockedChars = 3;
  steps->SetLerp(1, 1);
  EXPECT_FLOAT_EQ(text->visiblity, 1) << "some letters are still there";
  text->BlockedChars = text->meshText.charCount;
  // The same call as before with every letter blocked: progress alone would show the trail in
  // full, but the count of blocked letters overrides it and switches the typeset off.
  steps->SetLerp(1, 1);
  EXPECT_FLOAT_EQ(text->bVis, 0);
  EXPECT_FLOAT_EQ(text->visiblity, 0);
  EXPECT_FALSE(t->enabled());
}

}  // namespace
}  // namespace game::testing
