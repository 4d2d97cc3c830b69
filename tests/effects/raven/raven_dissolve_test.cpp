/*
 * Tests how the raven is broken into coloured specks that fly into a clock. SetUpSpecks() lays a
 * grid over the raven, samples the topmost opaque sprite at each point and places an inactive
 * speck there; VanishIntoClock() then shows the specks, fades the sprites and shadow, and blocks
 * input until it ends. The fixture uses two small overlapping squares so the expected colours can
 * be counted by hand. Static flags shared with the cut scene and input code are checked both after
 * a full run and after an interrupted one.
 */
#include "effects/raven/raven_dissolve.h"

#include <gtest/gtest.h>

#include <memory>

#include "effects/raven/raven_sample_sprites.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/rect.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture2d.h"
#include "framework/input/controll.h"
#include "framework/input/cut_scene.h"
#include "levels/level2/clock_shop_clock_manager.h"
#include "tests/support/counting_allocator.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using engine::Color;
using engine::Sprite;
using engine::SpriteRenderer;
using engine::Vector3;

const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};
const Color kGreen{0, 1, 0, 1};

// A 4 x 4 texture at one pixel per unit, centred: x from -2 to 2 in the sprite's space.
// With leftClear the left half (x below 0) is transparent.
std::shared_ptr<Sprite> Square(const char* name, Color color, bool leftClear = false) {
  auto tex = std::make_shared<engine::Texture2D>(4, 4, name);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) tex->SetPixel(x, y, leftClear && x < 2 ? Color::clear : color);
  auto sprite = Sprite::Create(tex, engine::Rect(0, 0, 4, 4), {0.5f, 0.5f}, 1);
  sprite->name = name;
  return sprite;
}

// The raven consists of a red square with a blue one above it whose left half is clear, so the
// sampled colour tells which sprite a grid point hit. The 2 x 2 grid gives four points, two on
// each half.
class RavenSpecksTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The template has to be registered before the specks object is activated, because Awake
    // already creates specks from it.
    engine::Engine::RegisterTemplate("Speck", [] {
      engine::GameObject* speck = engine::GameObject::Create("Speck");
      speck->AddComponent<SpriteRenderer>();
      return speck;
    });
    raven = Make("Raven");
    under = Show("Under", Square("under", kRed), 5);
    over = Show("Over", Square("over", kBlue, true), 10);
    samples = std::make_shared<RavenSampleSprites>();
    // The two lists are parallel: the sprite at an index of source is sampled through the sprite
    // at the same index of sample. Here each sprite serves as its own sample.
    for (SpriteRenderer* sr : {under, over}) {
      samples->source.push_back(sr->sprite);
      samples->sample.push_back(sr->sprite);
    }
    engine::GameObject* go = Make("Specks");
    // Held inactive so that Awake runs only after the grid size, group and samples are set.
    go->SetActive(false);
    goal = Make("Clock")->transform();
    goal->SetPosition({10, 5, 0});
    group = Make("SpeckGroup")->transform();
    shadow = Make("Shadow")->AddComponent<SpriteRenderer>();
    shadow->color.a = 0.8f;
    specks = go->AddComponent<RavenSpecks>();
    specks->raven = raven;
    specks->sampleSprites = samples;
    specks->gridPointCount = 2;
    specks->gridSize = 2;
    specks->speckGroup = group;
    specks->goal = goal;
    specks->ravenShadow = shadow;
    go->SetActive(true);
  }

  SpriteRenderer* Show(const char* name, std::shared_ptr<Sprite> sprite, int order) {
    auto* sr = Make(name, raven)->AddComponent<SpriteRenderer>();
    sr->sprite = std::move(sprite);
    sr->SetSortingOrder(order);
    return sr;
  }

  engine::GameObject* raven = nullptr;
  SpriteRenderer* under = nullptr;
  SpriteRenderer* over = nullptr;
  std::shared_ptr<RavenSampleSprites> samples;
  engine::Transform* goal = nullptr;
  engine::Transform* group = nullptr;
  SpriteRenderer* shadow = nullptr;
  RavenSpecks* specks = nullptr;
};

int CountColour(const std::vector<RavenSpeck>& specks, Color c) {
  int n = 0;
  for (const RavenSpeck& s : specks) n += s.color == c;
  return n;
}

TEST_F(RavenSpecksTest, APointTakesTheTopSpritesColourOrTheOneBelowWhereTheTopIsClear) {
  specks->SetUpSpecks();
  ASSERT_EQ(specks->spriteInfos.size(), 2u);
  ASSERT_EQ(specks->activeSpecs.size(), 4u);  // the grid's columns sit over either half
  EXPECT_EQ(CountColour(specks->activeSpecs, kBlue), 2);
  EXPECT_EQ(CountColour(specks->activeSpecs, kRed), 2);
  for (const RavenSpeck& s : specks->activeSpecs) {
    EXPECT_EQ(s.parentRenderer.get(), s.color == kBlue ? over : under);
    // The offset of 100 puts a speck in front of the raven's sprites, whose orders here are 5 and
    // 10, while keeping the specks' order among themselves.
    EXPECT_EQ(s.renderer->sortingOrder(), s.parentRenderer->sortingOrder() + 100);
    EXPECT_FALSE(s.gameObject->activeSelf());
  }
  Color c;
  // Entry 1 is the upper sprite and entry 0 the lower. The upper one misses at x -1, where its
  // texture is clear, although the point lies inside its rectangle.
  EXPECT_FALSE(RavenSpecks::IntersectsSprite(specks->spriteInfos[1], {-1, 0, 0}, c));
  EXPECT_TRUE(RavenSpecks::IntersectsSprite(specks->spriteInfos[1], {1, 0, 0}, c));
  EXPECT_EQ(c, kBlue);
  EXPECT_FALSE(RavenSpecks::IntersectsSprite(specks->spriteInfos[0], {2.5f, 0, 0}, c));
  // A coordinate this large does not fit an integer, so the bounds have to reject it before it is
  // turned into a pixel index.
  EXPECT_FALSE(RavenSpecks::IntersectsSprite(specks->spriteInfos[0], {-1e30f, 0, 0}, c));
}

TEST_F(RavenSpecksTest, ADisabledSpriteYieldsNothingEvenOnTop) {
  over->SetEnabled(false);
  specks->SetUpSpecks();
  EXPECT_EQ(CountColour(specks->activeSpecs, kRed), 4);
}

TEST_F(RavenSpecksTest, TheMaterialBrightensAndTintsTheSampledColour) {
  specks->ravenMat = std::make_shared<engine::Material>(engine::Shader::Register("Test/Raven"));
  specks->ravenMat->SetColor("_Ambient", Color(0.5f, 1, 1, 0.5f));
  specks->ravenMat->SetFloat("_Brightening", 2);
  over->SetEnabled(false);
  // Only this corner pixel is half red. The finer, wider grid set below is there to land a point
  // on it as well as on full red ones.
  under->sprite->texture()->SetPixel(0, 0, Color(0.5f, 0, 0, 1));
  specks->gridPointCount = 8;
  specks->gridSize = 3.5f;
  specks->SetUpSpecks();
  EXPECT_GT(CountColour(specks->activeSpecs, Color(0.5f, 0, 0, 0.5f)), 0);    // red 1 stays 1
  // Brightening 2 maps 0.5 to 1 - (1 - 0.5)^2 = 0.75, and the ambient red of 0.5 brings it to
  // 0.375. Alpha is only multiplied: 1 * 0.5.
  EXPECT_GT(CountColour(specks->activeSpecs, Color(0.375f, 0, 0, 0.5f)), 0);  // 1 - 0.5^2, halved
}

TEST_F(RavenSpecksTest, UnlistedSpritesAndRigMarkersAreSkippedAndADuplicateSourceTakesTheLast) {
  // All three squares are green and sorted on top, so if any were sampled the blue count below
  // would fall. The first lacks a sample and is logged; the second is recognised by its object's
  // name and the third by its sprite's name.
  Show("Stray", Square("stray", kGreen), 20);
  Show("CTRL_Handle", Square("handle", kGreen), 30);
  Show("Marker", Square("Bone_marker", kGreen), 30);
  samples->source.push_back(under->sprite);  // a later pairing for the same sprite
  samples->sample.push_back(Square("under_sample", kGreen));
  specks->gridPointCount = 1;  // clamped to 2
  specks->SetUpSpecks();
  EXPECT_TRUE(LogContains("sprite of Stray has no sample"));
  EXPECT_FALSE(LogContains("CTRL_Handle"));
  ASSERT_EQ(specks->spriteInfos.size(), 2u);
  ASSERT_EQ(specks->activeSpecs.size(), 4u);
  // Green now comes from the replaced sample of the lower sprite, seen through the clear half of
  // the upper one.
  EXPECT_EQ(CountColour(specks->activeSpecs, kGreen), 2);
  EXPECT_EQ(CountColour(specks->activeSpecs, kBlue), 2);
  // A second set-up places the same specks again; the group keeps its grid's worth.
  std::vector<engine::GameObject*> first;
  for (const RavenSpeck& s : specks->activeSpecs) first.push_back(s.gameObject.get());
  specks->SetUpSpecks();
  ASSERT_EQ(specks->activeSpecs.size(), 4u);
  for (std::size_t i = 0; i < first.size(); ++i)
    EXPECT_EQ(specks->activeSpecs[i].gameObject.get(), first[i]);
  EXPECT_EQ(group->childCount(), 4);
}

TEST_F(RavenSpecksTest, TheSetUpTakesSpecksMadeAheadAndAllocatesNothing) {
  // Awake made one speck per grid point: 3 x 3 here, more than the set-up needs.
  specks->gridPointCount = 3;
  // The fixture's specks are switched off and a new object is built, since the pool is sized in
  // Awake and the count of 3 must be known by then.
  specks->gameObject()->SetActive(false);
  engine::GameObject* again = Make("Specks2");
  again->SetActive(false);
  RavenSpecks* fresh = again->AddComponent<RavenSpecks>();
  fresh->raven = raven;
  fresh->sampleSprites = samples;
  fresh->gridPointCount = 3;
  fresh->gridSize = 2;
  fresh->speckGroup = Make("Group2")->transform();
  again->SetActive(true);
  ASSERT_EQ(fresh->speckGroup->childCount(), 9);
  std::size_t made = 0;
  {
    test::AllocationScope scope;
    fresh->SetUpSpecks();
    // The count is read inside the scope, so only allocations made by SetUpSpecks() enter it and
    // not those of the checks that follow.
    made = scope.count();
  }
  EXPECT_EQ(made, 0u);
  EXPECT_EQ(fresh->speckGroup->childCount(), 9);  // the unused stay, inactive
  EXPECT_FALSE(fresh->activeSpecs.empty());
  for (int i = 0; i < fresh->speckGroup->childCount(); ++i)
    EXPECT_FALSE(fresh->speckGroup->GetChild(i)->gameObject()->activeSelf());
}

TEST_F(RavenSpecksTest, TheDissolveBlocksInputUntilItsLastFrameAndHidesTheRaven) {
  specks->SetUpSpecks();
  // Set here as the caller's sequence would have it; the dissolve is expected to clear it at its
  // end.
  CutScene::IsPlaying = true;
  specks->VanishIntoClock();
  EXPECT_TRUE(RavenSpecks::VanishingAnim);
  for (const RavenSpeck& s : specks->activeSpecs) EXPECT_TRUE(s.gameObject->activeSelf());
  StepSeconds(0.5f);
  // The dissolve lasts 2 / 0.45, about 4.44 seconds, so the sprites are gone after some 0.43
  // seconds, just before this check.
  EXPECT_FLOAT_EQ(over->color.a, 0);  // the sprites are gone at about 0.097 of it
  EXPECT_LT(shadow->color.a, 0.8f);
  EXPECT_TRUE(Controll::IsBlocked());
  float elapsed = 0.5f;
  // The limit of 10 seconds ends the loop if the flag is never cleared, and the elapsed check then
  // fails.
  while (RavenSpecks::VanishingAnim && elapsed < 10) {
    EXPECT_TRUE(CutScene::IsPlaying);
    StepFrames(1);
    elapsed += kFrame;
  }
  EXPECT_NEAR(elapsed, 2 / 0.45f, 2 * kFrame);
  EXPECT_FALSE(CutScene::IsPlaying);
  EXPECT_FALSE(Controll::IsBlocked());
  EXPECT_FALSE(raven->activeSelf());
  for (const RavenSpeck& s : specks->activeSpecs) EXPECT_FALSE(s.gameObject->activeSelf());
  EXPECT_FLOAT_EQ(shadow->color.a, 0);
}

TEST_F(RavenSpecksTest, ADissolveCutOffByADisableStillLetsInputThrough) {
  specks->SetUpSpecks();
  CutScene::IsPlaying = true;
  specks->VanishIntoClock();
  StepSeconds(1);
  // One second in, the dissolve is far from its end, so the flags have to be released by the
  // disable itself.
  specks->gameObject()->SetActive(false);
  EXPECT_FALSE(RavenSpecks::VanishingAnim);
  EXPECT_FALSE(CutScene::IsPlaying);
  // A disable outside a dissolve leaves another sequence's flag alone.
  specks->gameObject()->SetActive(true);
  CutScene::IsPlaying = true;
  specks->SetEnabled(false);
  EXPECT_TRUE(CutScene::IsPlaying);
}

TEST_F(RavenSpecksTest, ASpeckFliesFromItsPointOfTheRavenAsItIsNowToTheGoal) {
  // The curves are static and shared by all specks. A linear first curve with the others held at 1
  // makes the position at the end computable by hand.
  RavenSpeck::SetCurves(engine::AnimationCurve::Linear(0, 0, 1, 1),
                        engine::AnimationCurve::Constant(0, 1, 1),
                        engine::AnimationCurve::Constant(0, 1, 1));
  specks->SetUpSpecks();
  RavenSpeck& s = specks->activeSpecs[0];
  const Vector3 local = s.localPos;
  raven->transform()->SetPosition({0, 3, 0});  // the raven moved after the set-up
  s.Spawn(goal);
  // The start is worked out at spawn time from the stored local point, so a raven that moved after
  // the set-up still sheds its specks from where it now stands.
  EXPECT_EQ(s.startPos, s.parent->TransformPoint(local));
  EXPECT_EQ(s.dir, goal->position() - s.startPos);
  EXPECT_LE(s.fadeSpeed, s.moveSpeed);
  // Overrides the speck's own speed so that a lerp of 1 means m = 1.
  s.moveSpeed = 1;
  s.SetRavenLerps(1);
  // At m = 1 the wobble is cos(12) - 1 along sinDir.
  const Vector3 expected = goal->position() + s.sinDir * (std::cos(12.0f) - 1);
  // cos(12) is about 0.844, so the speck ends roughly 0.156 units from the goal, against sinDir,
  // rather than exactly on it.
  EXPECT_NEAR(Vector3::Distance(s.transform->position(), expected), 0, 1e-4f);
  EXPECT_FLOAT_EQ(s.transform->localScale().x, 1.25f);
}

TEST_F(RavenSpecksTest, ARavenAlreadyInTheClockDrawsNoShadow) {
  EXPECT_TRUE(shadow->enabled());
  // The flag has to be set before the activation below, which is when the shadow is switched off;
  // no frame is stepped in between.
  ClockShopClockManager::SuckedInRaven = true;
  engine::GameObject* go = Make("SavedShop");
  go->SetActive(false);
  go->AddComponent<RavenSpecks>()->ravenShadow = shadow;
  go->SetActive(true);
  EXPECT_FALSE(shadow->enabled());
}

}  // namespace
}  // namespace game
