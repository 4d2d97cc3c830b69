/*
 * Checks the Sparkler, which flashes sparks from a fixed pool over anchors that a scene camera
 * sees. ShowSparks queues an animation for an anchor array; a runner routine then lights pool
 * sparks through the animation's slots, and a routine per flash moves and fades its spark until it
 * ends. The pool, the animation list and the run counter are static, so the tests read them
 * directly, and a scene change or a disable has to clear them. A slot pairs a spark index with a
 * token, and the token tells a current holder from an earlier one.
 */
#include "effects/sparks/sparkler.h"

#include <gtest/gtest.h>

#include <limits>
#include <list>
#include <string>

#include "engine/camera/camera.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scheduler.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/sprite_renderer.h"
#include "framework/fade/effect_cam.h"
#include "scenes/scene_list.h"
#include "scenes/support/rigs.h"
#include "tests/support/counting_allocator.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using namespace engine;

// A scene with the effect camera, its Sparkler and the main camera through which the
// anchors are seen; anchors are made on demand in the active scene.
class SparklerTest : public test::EngineTest {
 protected:
  // SparksA and SparksB share one builder, so a test can change scene and find the same layout
  // with new objects. Build runs again on each load and renews the references the tests use.
  void SetUp() override {
    EngineTest::SetUp();
    ApplyProjectSettings();
    SceneManager::ClearRegistry();
    for (const char* name : {"SparksA", "SparksB"}) {
      SceneManager::Register(name, [this](Scene&) { Build(true); });
    }
    SceneManager::Register("NoSparkler", [this](Scene&) { Build(false); });
    LoadSceneNow("SparksA");
  }

  // Without a Sparkler the sparkler member is not assigned and keeps its earlier reference, so a
  // test must not use it in the NoSparkler scene.
  void Build(bool withSparkler) {
    SceneBuilder b;
    EffectCamera fx = BuildEffectCamera(b, "Test/Gradient");
    effectCam = fx.effectCam;
    if (withSparkler) {
      sparkler = b.Object("Sparkler", fx.root).Add<Sparkler>([&](Sparkler& s) {
        s.effectCam = fx.effectCam;
      });
    }
    camera = BuildMainCamera(b, {0, 0, -10});
  }

  // A fresh array of n anchors a unit apart; the array keeps its address for the test.
  SparkAnchors& Anchors(int n, const std::string& name = "Glint") {
    SparkAnchors& out = arrays_.emplace_back();
    for (int i = 0; i < n; ++i) {
      GameObject* go = Make(name + std::to_string(i));
      // Anchors stand in rows of eight: number 9 gets x = 9 % 8 - 4 = -3 and y = 9 / 8 = 1. The
      // integer division keeps a row level.
      go->transform()->SetPosition({static_cast<float>(i % 8) - 4, static_cast<float>(i / 8), 0});
      out.push_back(go->transform());
    }
    return out;
  }

  static int ActiveSparks() {
    int n = 0;
    // The entry itself is tested first, so an empty reference counts as dark.
    for (const auto& s : Sparkler::sparks) n += s && s->activeInHierarchy() ? 1 : 0;
    return n;
  }

  // Every spark a listed animation holds is lit and its own; every lit spark is held
  // by exactly one slot.
  static ::testing::AssertionResult PoolIsConsistent() {
    int holders[Sparkler::sparkCount] = {};
    for (const auto& anim : Sparkler::sparkAnims) {
      for (const SparkAnim::Slot& slot : anim->sparks) {
        // A negative index marks a slot that holds no spark at the moment.
        if (slot.spark < 0) continue;
        // The index alone is not enough: once a spark has been handed on, an old slot would still
        // name it, and the token shows that it is no longer the owner.
        if (!Sparkler::Owns(slot.spark, slot.token)) {
          return ::testing::AssertionFailure()
                 << "a slot holds spark " << slot.spark << " that is dark or someone else's";
        }
        ++holders[slot.spark];
      }
    }
    // This loop reads each pool entry without testing it, so call the check only while a scene
    // with a Sparkler is loaded.
    for (int i = 0; i < Sparkler::sparkCount; ++i) {
      const bool lit = Sparkler::sparks[static_cast<std::size_t>(i)]->activeInHierarchy();
      // The second condition covers a dark spark with two holders: the first then compares false
      // with false and would let it through.
      if (lit != (holders[i] == 1) || holders[i] > 1) {
        return ::testing::AssertionFailure()
               << "spark " << i << " lit " << lit << ", held " << holders[i] << " times";
      }
    }
    return ::testing::AssertionSuccess();
  }

  Ref<Sparkler> sparkler;
  Ref<EffectCam> effectCam;
  Ref<Camera> camera;
  // StopSparks finds an animation by the address of its array, so the arrays must not move. A list
  // leaves its elements in place as it grows, whereas a vector could relocate them and break the
  // match.
  std::list<SparkAnchors> arrays_;
};

// The pool is complete as soon as the scene is loaded, with each spark made once and left switched
// off. With all of them dark, GetSpark offers the first.
TEST_F(SparklerTest, PoolOfTwentyDarkSparksOnTheEffectCameraLayer) {
  Transform* host = sparkler->transform();
  ASSERT_EQ(host->childCount(), Sparkler::sparkCount);
  for (int i = 0; i < Sparkler::sparkCount; ++i) {
    GameObject* spark = Sparkler::sparks[static_cast<std::size_t>(i)].get();
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(spark->transform()->parent(), host);
    EXPECT_EQ(spark->name(), "Spark");
    EXPECT_EQ(spark->layer(), LayerMask::NameToLayer("Horvik_CamFilter"));
    EXPECT_FALSE(spark->activeSelf());
    EXPECT_NE(spark->GetComponent<SpriteRenderer>(), nullptr);
  }
  EXPECT_EQ(Sparkler::GetSpark(), Sparkler::sparks[0].get());
}

TEST_F(SparklerTest, EmptyArraysAndAMissingSparklerDoNothing) {
  SparkAnchors empty;
  Sparkler::ShowSparks(empty, camera.get());
  EXPECT_TRUE(Sparkler::sparkAnims.empty());

  SparkAnchors& glints = Anchors(3);
  Sparkler::ShowSparks(glints, camera.get());
  Sparkler::StopSparks(empty);
  EXPECT_EQ(Sparkler::sparkAnims.size(), 1u) << "an empty array stops nothing";
  // These three anchors stand exactly where the first three do, but their array has another
  // address, so nothing matches.
  Sparkler::StopSparks(Anchors(3));
  EXPECT_EQ(Sparkler::sparkAnims.size(), 1u) << "an array nobody started stops nothing";

  // The request must be dropped here and not kept, since the list is static and would carry the
  // entry into the next scene.
  LoadSceneNow("NoSparkler");
  SparkAnchors& lonely = Anchors(3);
  Sparkler::ShowSparks(lonely, camera.get());
  EXPECT_TRUE(Sparkler::sparkAnims.empty()) << "nothing queued that would block a later scene";
  StepFrames(10);
  Sparkler::StopSparks(lonely);
  EXPECT_TRUE(LogLines(LogType::Error).empty());

  LoadSceneNow("SparksA");
  SparkAnchors& later = Anchors(3);
  Sparkler::ShowSparks(later, camera.get());
  StepFrames(1);
  // The first spark comes with the call and the next follows 0.25 s later at the earliest, so one
  // frame on there is still a single one.
  EXPECT_EQ(ActiveSparks(), 1);
}

TEST_F(SparklerTest, OneAnchorFlashesOneSparkAtATimeFollowingItOnScreen) {
  SparkAnchors& glint = Anchors(1);
  Transform* anchor = glint[0].get();
  Sparkler::ShowSparks(glint, camera.get());
  EXPECT_EQ(ActiveSparks(), 1) << "the first spark comes at once";

  int litFrames = 0;
  int darkRun = 0;
  float lastRoll = 0;
  std::vector<int> flashLengths;
  // Eight seconds at 32 frames each. The loop splits the single slot's history into flashes and
  // collects their lengths in frames.
  for (int frame = 0; frame < 32 * 8; ++frame) {
    // The anchor moves before the step, so the spark has to use this frame's position; one lagging
    // a frame behind would miss the expected place.
    anchor->SetPosition({-3.0f + 0.02f * static_cast<float>(frame), 1, 2});
    // The token from before the step reveals a new flash that follows the old one without a dark
    // frame between them.
    const std::uint32_t before = Sparkler::sparkAnims[0]->sparks[0].token;
    StepFrames(1);
    ASSERT_LE(ActiveSparks(), 1);
    ASSERT_TRUE(PoolIsConsistent()) << "frame " << frame;
    const SparkAnim::Slot slot = Sparkler::sparkAnims[0]->sparks[0];
    if (slot.spark < 0) {
      ++darkRun;
      // A flash is recorded on the first dark frame; on a further one litFrames is already 0,
      // which keeps empty lengths out of the list.
      if (litFrames > 0) flashLengths.push_back(litFrames);
      litFrames = 0;
      continue;
    }
    ASSERT_LE(darkRun, 1) << "the next spark comes as soon as the last has ended";
    darkRun = 0;
    // The slot is lit but has a new token, so the earlier flash ended here and counting starts
    // afresh.
    if (slot.token != before) {
      if (litFrames > 0) flashLengths.push_back(litFrames);
      litFrames = 0;
    }
    ++litFrames;

    Transform* spark = Sparkler::sparks[static_cast<std::size_t>(slot.spark)]->transform();
    const Vector3 view = camera->WorldToViewportPoint(anchor->position());
    const Vector3 want = effectCam->GetPosition({view.x, view.y}, Sparkler::depth);
    EXPECT_NEAR((spark->localPosition() - want).magnitude(), 0, 1e-4f) << "frame " << frame;
    // Size and brightness share one factor, n: a scale of 1.5 means n = 0.5, and red and alpha
    // must then be 0.2 * 0.5 = 0.1.
    const float n = spark->localScale().x / 3;
    const Color c = Sparkler::RendererOf(slot.spark)->color;
    EXPECT_NEAR(c.r, 0.2f * n, 1e-5f);
    EXPECT_NEAR(c.a, 0.2f * n, 1e-5f);
    const float roll = spark->localEulerAngles().z;
    // On a flash's first frame lastRoll still belongs to the previous flash, so the comparison
    // begins with the second. DeltaAngle handles the wrap at 360, and the absolute value allows a
    // roll either way.
    if (litFrames > 1) {
      EXPECT_NEAR(std::abs(Mathf::DeltaAngle(lastRoll, roll)), 10 * kFrame, 1e-3f)
          << "rolls 10 degrees a second";
    }
    lastRoll = roll;
  }
  // A flash still running when the loop ends is not in the list, so a length cut short by the test
  // cannot fail the minimum. The upper bound is 32 frames for 1 s plus one for the step on which
  // the end is noticed.
  ASSERT_GE(flashLengths.size(), 4u);
  for (int len : flashLengths) {
    EXPECT_GE(len, 16) << "at least 0.5 s";
    EXPECT_LE(len, 33) << "at most 1 s";
  }
}

TEST_F(SparklerTest, AnimationsShareThePoolAndTheSurplusWaits) {
  // 45 anchors, each animation lighting one every 0.25 to 0.5 s for 0.5 to 1 s: more
  // than the pool can show.
  for (int i = 0; i < 15; ++i) {
    Sparkler::ShowSparks(Anchors(3, "Group" + std::to_string(i) + "_"), camera.get());
  }
  // By the middle of the ranges, an animation lights a spark every 0.375 s for 0.75 s and so wants
  // about 2 at a time. Fifteen of them want about 30, against a pool of 20.
  int most = 0;
  int fullFrames = 0;
  for (int frame = 0; frame < 32 * 12; ++frame) {
    StepFrames(1);
    ASSERT_TRUE(PoolIsConsistent()) << "frame " << frame;
    most = std::max(most, ActiveSparks());
    fullFrames += ActiveSparks() == Sparkler::sparkCount ? 1 : 0;
  }
  EXPECT_EQ(most, Sparkler::sparkCount);
  EXPECT_GT(fullFrames, 32) << "the surplus waited for free sparks";
  // GetSpark must return null exactly when the whole pool is lit, whichever state the last frame
  // ended in.
  EXPECT_EQ(Sparkler::GetSpark() == nullptr, ActiveSparks() == Sparkler::sparkCount);
  EXPECT_EQ(sparkler->transform()->childCount(), Sparkler::sparkCount) << "no spark made later";
  for (const auto& anim : Sparkler::sparkAnims) {
    // lastSpark holds the lowest float until an animation lights its first spark, so any other
    // value shows that it was not starved by the others.
    EXPECT_NE(anim->lastSpark, std::numeric_limits<float>::lowest())
        << "every animation had sparks";
  }
}

TEST_F(SparklerTest, StopSparksStopsTheOldestAnimationOverThatVeryArray) {
  SparkAnchors& glints = Anchors(3);
  SparkAnchors lookalike = glints;  // equal contents, another array
  Sparkler::ShowSparks(glints, camera.get());
  Sparkler::ShowSparks(lookalike, camera.get());
  Sparkler::ShowSparks(glints, camera.get());
  ASSERT_EQ(Sparkler::sparkAnims.size(), 3u);
  // The list holds pointers, so an animation keeps its address when an entry before it is removed,
  // and these two serve as identities after the stops.
  const SparkAnim* first = Sparkler::sparkAnims[0].get();
  const SparkAnim* third = Sparkler::sparkAnims[2].get();
  StepFrames(40);
  ASSERT_GT(ActiveSparks(), 0);

  Sparkler::StopSparks(lookalike);
  ASSERT_EQ(Sparkler::sparkAnims.size(), 2u);
  EXPECT_EQ(Sparkler::sparkAnims[0].get(), first);
  EXPECT_EQ(Sparkler::sparkAnims[1].get(), third);
  // No frame has passed since the stop. A spark left lit would have no holder in the list and fail
  // the check.
  EXPECT_TRUE(PoolIsConsistent()) << "its sparks went dark at once";

  Sparkler::StopSparks(glints);
  ASSERT_EQ(Sparkler::sparkAnims.size(), 1u);
  EXPECT_EQ(Sparkler::sparkAnims[0].get(), third) << "the later one over the same array stays";
  EXPECT_TRUE(PoolIsConsistent());
}

TEST_F(SparklerTest, StoppingTheLastAnimationHidesItsSparksAndEndsEveryRoutine) {
  StepSeconds(4.5f);  // the scene's opening fade is over
  // Other routines may be running in the scene, so the counts below are compared with this number
  // and not with zero.
  const std::size_t idle = Engine::Get().scheduler().RunningCount();
  SparkAnchors& glints = Anchors(4);
  Sparkler::ShowSparks(glints, camera.get());
  StepFrames(20);
  // More than one routine above idle means the runner and at least one flash.
  ASSERT_GT(Engine::Get().scheduler().RunningCount(), idle + 1);
  Sparkler::StopSparks(glints);
  EXPECT_EQ(ActiveSparks(), 0) << "at once";
  // The sparks go dark within StopSparks, but the routines need one more step to notice and
  // finish.
  StepFrames(1);
  EXPECT_EQ(Engine::Get().scheduler().RunningCount(), idle) << "runner and flashes ended";
}

// A flash whose spark was stopped and at once handed to a new animation must not go on
// driving it, nor switch it off at its own end.
TEST_F(SparklerTest, AStaleFlashNeverSwitchesOffASparkHandedOnToAnother) {
  StepSeconds(4.5f);  // the scene's opening fade is over
  const std::size_t idle = Engine::Get().scheduler().RunningCount();
  SparkAnchors& first = Anchors(1, "First");
  Sparkler::ShowSparks(first, camera.get());
  StepFrames(14);  // a flash lasts 16 frames at least: still lit
  // A copy, because StopSparks removes the animation that owns the slot.
  const SparkAnim::Slot old = Sparkler::sparkAnims[0]->sparks[0];
  ASSERT_GE(old.spark, 0);

  Sparkler::StopSparks(first);
  SparkAnchors& second = Anchors(1, "Second");
  Sparkler::ShowSparks(second, camera.get());
  const SparkAnim::Slot now = Sparkler::sparkAnims[0]->sparks[0];
  // The stop made the spark dark again, and the search takes the first dark one, so the new
  // animation gets the same index under a new token. This is the situation the test depends on.
  ASSERT_EQ(now.spark, old.spark) << "the same spark, handed on in the same frame";
  ASSERT_NE(now.token, old.token);

  StepFrames(1);
  // An old flash still running would make it idle + 3.
  EXPECT_EQ(Engine::Get().scheduler().RunningCount(), idle + 2)
      << "the old flash ended; the new runner and the new flash run";
  GameObject* spark = Sparkler::sparks[static_cast<std::size_t>(now.spark)].get();
  // Starts at 1 for the frame already stepped above. The 40 frames that follow outlast the longest
  // flash of 33, so the loop gets to see this one end.
  int firstFlash = 1;
  for (int frame = 0; frame < 40; ++frame) {
    StepFrames(1);
    ASSERT_TRUE(PoolIsConsistent()) << "frame " << frame;
    const SparkAnim::Slot slot = Sparkler::sparkAnims[0]->sparks[0];
    if (slot.token != now.token) break;
    ASSERT_TRUE(spark->activeSelf());
    ++firstFlash;
  }
  // An old flash still at work would switch the spark off 2 to 19 frames after the handover, 16 to
  // 33 less the 14 already run, which can fall short of the 16 required here.
  EXPECT_GE(firstFlash, 16) << "the new flash ran its whole length";
}

TEST_F(SparklerTest, SparksShowAgainAfterASceneChangeMidSparkle) {
  SparkAnchors& before = Anchors(5, "Before");
  Sparkler::ShowSparks(before, camera.get());
  StepSeconds(1);
  ASSERT_GT(ActiveSparks(), 0);

  Scene* next = LoadSceneNow("SparksB");  // nobody stopped the sparks
  // If the static list kept the old entry, it would refer to anchors and sparks of a scene that is
  // gone.
  EXPECT_TRUE(Sparkler::sparkAnims.empty()) << "the old scene's animation went with it";
  ASSERT_TRUE(Sparkler::sparks[0]);
  EXPECT_EQ(Sparkler::sparks[0]->scene(), next) << "the pool is the new scene's";
  EXPECT_EQ(ActiveSparks(), 0);

  SparkAnchors& after = Anchors(5, "After");
  Sparkler::ShowSparks(after, camera.get());
  ASSERT_EQ(Sparkler::sparkAnims.size(), 1u);
  int most = 0;
  for (int frame = 0; frame < 64; ++frame) {
    StepFrames(1);
    ASSERT_TRUE(PoolIsConsistent()) << "frame " << frame;
    most = std::max(most, ActiveSparks());
  }
  EXPECT_GE(most, 2);
  Sparkler::StopSparks(after);
  EXPECT_TRUE(Sparkler::sparkAnims.empty());
}

TEST_F(SparklerTest, DisablingTheSparklerOrLosingTheAnchorsClearsTheList) {
  // Disabled and enabled again: a fresh list and run, the same pool.
  SparkAnchors& glints = Anchors(4);
  Sparkler::ShowSparks(glints, camera.get());
  StepFrames(20);
  const int run = Sparkler::animRun;
  GameObject* firstSpark = Sparkler::sparks[0].get();
  sparkler->SetEnabled(false);
  EXPECT_TRUE(Sparkler::sparkAnims.empty());
  // The run number rises on a disable, so a routine started under the old number can be told from
  // one of the new run.
  EXPECT_GT(Sparkler::animRun, run);
  EXPECT_EQ(ActiveSparks(), 0);
  Sparkler::ShowSparks(glints, camera.get());
  EXPECT_TRUE(Sparkler::sparkAnims.empty()) << "a disabled Sparkler takes nothing on";
  // At 32 frames a second this is 1.25 s, longer than any flash or gap between sparks, so a
  // routine that survived the disable would have shown itself.
  StepFrames(40);
  EXPECT_EQ(ActiveSparks(), 0) << "no routine lit a spark after the disable";
  sparkler->SetEnabled(true);
  EXPECT_EQ(Sparkler::sparks[0].get(), firstSpark) << "its own pool is kept";
  // Enabling again must reuse the pool; building a second one would double the number of children.
  EXPECT_EQ(sparkler->transform()->childCount(), Sparkler::sparkCount);
  Sparkler::ShowSparks(glints, camera.get());
  StepFrames(20);
  EXPECT_GT(ActiveSparks(), 0);
  EXPECT_TRUE(PoolIsConsistent());

  // Anchors destroyed without a StopSparks: the animation is dropped, its sparks go dark.
  SparkAnchors& doomed = Anchors(3, "Doomed");
  Sparkler::ShowSparks(doomed, camera.get());
  StepFrames(20);
  ASSERT_EQ(Sparkler::sparkAnims.size(), 2u);
  // The array itself stays alive and just the objects behind its references go, so the animation
  // has to notice the loss from its anchors.
  for (const auto& a : doomed) Destroy(a->gameObject());
  StepFrames(2);
  ASSERT_EQ(Sparkler::sparkAnims.size(), 1u);
  EXPECT_EQ(Sparkler::sparkAnims[0]->key, &glints);
  EXPECT_TRUE(PoolIsConsistent());
}

TEST_F(SparklerTest, ASteadyFrameWithTwentySparklesAllocatesNothing) {
  StepSeconds(4.5f);
  // More single-anchor animations than sparks: the pool stays full.
  for (int i = 0; i < 30; ++i)
    Sparkler::ShowSparks(Anchors(1, "A" + std::to_string(i)), camera.get());
  // Fine steps, so that most frames neither light nor end a flash.
  constexpr float dt = 1.0f / 512;
  // 512 steps of 1/512 s make one second, time for the 30 animations to fill the pool of 20.
  StepFrames(512, dt);
  int steady = 0;
  for (int frame = 0; frame < 400; ++frame) {
    std::uint64_t tokens = 0;
    // Folds the tokens, in list order, into one number without allocating, so a flash that begins
    // or ends during the step changes the value.
    for (const auto& anim : Sparkler::sparkAnims) tokens = tokens * 31 + anim->sparks[0].token;
    const int litBefore = ActiveSparks();
    test::AllocationScope scope;
    StepFrames(1, dt);
    // Read before the tokens are folded again, so the count covers the step and none of the checks
    // after it.
    const std::size_t allocations = scope.count();
    std::uint64_t after = 0;
    for (const auto& anim : Sparkler::sparkAnims) after = after * 31 + anim->sparks[0].token;
    if (after != tokens || litBefore != Sparkler::sparkCount || ActiveSparks() != litBefore) {
      continue;  // a flash began or ended: a routine and an activation were made
    }
    ++steady;
    EXPECT_EQ(allocations, 0u) << "frame " << frame;
  }
  // Frames with a change are skipped, so without this minimum the test could pass without having
  // measured anything.
  EXPECT_GE(steady, 100);
}

}  // namespace
}  // namespace game
