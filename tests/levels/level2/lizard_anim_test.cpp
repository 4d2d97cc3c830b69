/*
 * Steps a lizard through its run, its twitches, its trapped state and its second fall, and reads
 * the result back from the sprite shown, the frame index and the transform. The fixture gives one
 * object a renderer and a LizardAnim with eight run frames and a trapped frame, each sprite
 * carrying its own name so that a test can tell which one is up. The fall test builds a second
 * object of its own, because LizardAnimFall has its own sprites and curves.
 */
#include "levels/level2/lizard_anim.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/math/rect.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture2d.h"
#include "levels/level2/lizard_anim_fall.h"
#include "tests/support/engine_test.h"

namespace game::testing {
namespace {

using engine::Sprite;

std::shared_ptr<Sprite> Frame(const std::string& name) {
  auto t = std::make_shared<engine::Texture2D>(8, 8, name);
  std::shared_ptr<Sprite> s = Sprite::Create(t, engine::Rect(0, 0, 8, 8));
  // The name is set on the sprite as well as on the texture, because the tests compare
  // sprite->name.
  s->name = name;
  return s;
}

class LizardAnimTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::GameObject* go = Make("Lizard");
    renderer = go->AddComponent<engine::SpriteRenderer>();
    anim = go->AddComponent<LizardAnim>();
    for (int i = 0; i < 8; ++i) anim->sprites.push_back(Frame("lizard_run_" + std::to_string(i)));
    anim->trappedSprite = Frame("lizard_trapped");
    anim->sR = renderer;
  }
  engine::SpriteRenderer* renderer = nullptr;
  LizardAnim* anim = nullptr;
};

TEST_F(LizardAnimTest, AStoppedRunComesToRestOnFrameZeroOrFour) {
  anim->animate = true;
  StepFrames(6);  // 1/32 s a frame: one step each
  EXPECT_EQ(anim->pick, 6);
  anim->StopAnimating();
  // From frame 6 the next rest frame is 8, which wraps to 0 with eight sprites. That takes two
  // steps, so the other four frames show that it stays there.
  StepFrames(6);
  EXPECT_EQ(anim->pick, 0) << "on to the next rest frame, then still";
  EXPECT_EQ(renderer->sprite->name, "lizard_run_0");
}

TEST_F(LizardAnimTest, ATwitchPlaysFourFramesAndTheTimerRearmsWhileRunning) {
  StepSeconds(14);  // past the first twitch, 8 to 13 s in
  EXPECT_EQ(anim->pick % 4, 0);
  EXPECT_FALSE(anim->jerk);
  EXPECT_NE(renderer->sprite, nullptr) << "it has twitched";
  anim->animate = true;
  // jerk stays false during a run, so a later jerkTime is the sign that the timer went on working.
  const float armed = anim->jerkTime;
  StepSeconds(14);
  EXPECT_GT(anim->jerkTime, armed) << "re-armed";
  EXPECT_FALSE(anim->jerk) << "no twitch while it runs";
}

TEST_F(LizardAnimTest, ATrappedLizardNeverChangesFramesOnlyShudders) {
  anim->TrapIt();
  EXPECT_EQ(renderer->sprite->name, "lizard_trapped");
  const engine::Vector3 at = anim->transform()->position();
  anim->animate = true;
  StepSeconds(20);
  EXPECT_EQ(renderer->sprite->name, "lizard_trapped");
  EXPECT_EQ(anim->pick, 0);
  EXPECT_LT((anim->transform()->position() - at).magnitude(), 0.2f) << "shudders come back";
}

TEST_F(LizardAnimTest, TheFallingLizardSquashesAtTheStartAndTheEndOfItsSecondFall) {
  engine::GameObject* go = Make("FallingLizard");
  go->AddComponent<engine::SpriteRenderer>();
  auto* fall = go->AddComponent<LizardAnimFall>();
  for (int i = 0; i < 4; ++i) fall->sprites.push_back(Frame("lizard_fall_" + std::to_string(i)));
  // The shown place only nears its target, so a target just past the end reaches the
  // last frame.
  fall->fallingLerp = engine::AnimationCurve::Linear(0, 0, 1, 1.05f);
  fall->Squish = engine::AnimationCurve::Linear(0, 0.5f, 1, 1);
  fall->Squash = engine::AnimationCurve::Linear(0, 1.5f, 1, 1);
  // OnEnable is called by hand after the sprites and curves are in place and before FallTwo starts
  // the fall.
  fall->OnEnable();
  fall->FallTwo();
  StepFrames(1);
  EXPECT_LT(go->transform()->localScale().x, 0.9f) << "squashed at the start";
  StepSeconds(0.5f);
  EXPECT_LT(go->transform()->localScale().x, 0.9f) << "and again at the end";
  EXPECT_NEAR(go->transform()->eulerAngles().z, 10, 0.5f);
  // By now about 1.5 s have passed: the second squash has worn off, the scale is back to exactly
  // 1, and the last of the four frames stays up.
  StepSeconds(1);
  EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1);
  EXPECT_EQ(go->GetComponent<engine::SpriteRenderer>()->sprite->name, "lizard_fall_3");
}

}  // namespace
}  // namespace game::testing
