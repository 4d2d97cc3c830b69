/*
 * Taps a barrel until it breaks open, then follows the treasure and clock that fall out of it.
 * Tapped adds to BarrelCrash::time, whose value sets the breaking stages; at the maximum the
 * animated bottom gives way to a physics one that carries the treasure. TreasureFall then fades
 * the clock in, and the first collision reported to PhysicsBottomSound starts the clock's landing.
 * Both block input through CutScene::IsPlaying, so the room is switched off in the middle of each
 * to check that the block ends. The static OpenBottom carries the opened state across a rebuild.
 */
#include "levels/level2/barrel_crash.h"

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "framework/input/cut_scene.h"
#include "framework/save/save_system.h"
#include "levels/level2/physics_bottom_sound.h"
#include "levels/level2/treasure_fall.h"
#include "tests/levels/level2/level2_fixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

// A barrel with its two pieces, both bottoms, the treasure and the clock, in a room
// object that the tests switch off as leaving the room would.
class BarrelTest : public Level2PartTest {
 protected:
  // Wires the parts by hand and refreshes the fixture's pointers, so those from an earlier call
  // are replaced.
  void OpenBarrel() {
    Open([this](SceneBuilder& b) {
      SceneNode room = b.Object("Basement");
      basement = room.get();
      SceneNode root = b.Object("Barrel", room);
      SceneNode body = root.Child("Body");
      SceneNode piece1 = body.Child("Piece1");
      SceneNode piece2 = body.Child("Piece2");
      // Kinematic bodies aren't moved by gravity, so the pieces hold still until the barrel
      // releases them.
      auto* r1 = piece1.Add<engine::Rigidbody>([](engine::Rigidbody& r) { r.isKinematic = true; });
      auto* r2 = piece2.Add<engine::Rigidbody>([](engine::Rigidbody& r) { r.isKinematic = true; });
      SceneNode animBottom = body.Child("AnimBottom");
      SceneNode physBottom = body.Child("PhysicsBottom").Inactive();
      physBottom.Add<engine::Rigidbody>([](engine::Rigidbody& r) { r.isKinematic = true; });
      SceneNode treasureNode = body.Child("Treasure");
      SceneNode clockNode = treasureNode.Child("Clock");
      auto* clockSprite = clockNode.Add<engine::SpriteRenderer>();
      SceneNode clockTap = clockNode.Child("ClockTap");
      engine::BoxCollider* clockCollider = Box(clockTap);
      // Both tap colliders start off, which lets the tests tell that the treasure's own code
      // switched them on.
      clockCollider->SetEnabled(false);
      SceneNode paper = treasureNode.Child("Paper");
      engine::BoxCollider* paperCollider = Box(paper);
      paperCollider->SetEnabled(false);
      auto landing = std::make_shared<engine::AnimationClip>("landing");
      // One second long; the waits after a landing are chosen to outlast it.
      landing->SetLength(1);
      auto controller = std::make_shared<engine::AnimatorController>("ClockLanding");
      controller->AddState("landing", landing);
      auto* clockAnim = clockNode.Add<engine::Animator>(
          [&](engine::Animator& a) { a.SetController(controller); });
      // Added before the other two components because both keep a pointer to it.
      fall = root.Add<TreasureFall>([&](TreasureFall& f) {
        f.clockRenderers.emplace_back(clockSprite);
        f.paper2D = paper->transform();
      });
      bottom = physBottom.Add<PhysicsBottomSound>([&](PhysicsBottomSound& p) {
        p.treasureFall = fall;
        p.uiClockTrigger = clockCollider;
        p.clockAnimator = clockAnim;
        p.anim = landing;
      });
      barrel = root.Add<BarrelCrash>([&](BarrelCrash& c) {
        c.barrel = body->transform();
        // Flat curves: they give 1 at any time, so no shape of their own enters the motion.
        c.xz = engine::AnimationCurve::Linear(0, 1, 1, 1);
        c.y = engine::AnimationCurve::Linear(0, 1, 1, 1);
        c.piece1 = r1;
        c.piece2 = r2;
        c.animBottom = animBottom.get();
        c.physicsBottom = physBottom.get();
        c.treasure = treasureNode->transform();
        c.treasureFall = fall;
        c.clock = clockNode.get();
        // Resting places for an already opened barrel, as position, Euler angles and scale.
        c.endPoses = {{piece1->transform(), {3, -4, 0}, {0, 0, 90}, {1, 1, 1}},
                      {piece2->transform(), {-3, -4, 0}, {0, 0, -90}, {1, 1, 1}},
                      {physBottom->transform(), {0, -4.5f, 0}, {0, 0, 0}, {1, 1, 1}}};
      });
    });
  }
  // Calls Tapped directly, without a pointer or collider, and lets one frame pass after each tap.
  void TapTimes(int n) {
    for (int i = 0; i < n; ++i) {
      barrel->Tapped();
      StepFrames(1);
    }
  }
  engine::GameObject* In(const std::string& path) const { return Under(basement, path); }
  engine::GameObject* basement = nullptr;
  BarrelCrash* barrel = nullptr;
  TreasureFall* fall = nullptr;
  PhysicsBottomSound* bottom = nullptr;
};

TEST_F(BarrelTest, TheSinglePrecisionCountSetsTheStagesAndTheFortiethTapOpensIt) {
  OpenBarrel();
  struct Row {
    int taps;
    float time;
    int breaks;  // "_01basement_barrel_break" so far
  };
  // A tap adds 0.025, but the float sum drifts: tap 16 gives 0.40000007, while tap 24 gives
  // 0.59999996 and the second break waits for tap 25. Changing the sum to double or to taps *
  // 0.025 could move a break to another tap.
  const Row rows[] = {{15, 0.375f, 0}, {16, 0.40000007f, 1}, {24, 0.59999996f, 1},
                      {25, 0.625f, 2}, {32, 0.79999977f, 2}, {33, 0.82499975f, 3}};
  int done = 0;
  for (const Row& r : rows) {
    // The rows hold running totals, so only the difference is tapped: 15, then 1, 8, 1, 7 and 1.
    TapTimes(r.taps - done);
    done = r.taps;
    SCOPED_TRACE(r.taps);
    EXPECT_FLOAT_EQ(barrel->time, r.time);
    if (r.taps == 16 || r.taps == 24 || r.taps == 32) {
      // EXPECT_FLOAT_EQ forgives a few units in the last place, which would hide the very drift
      // these rows are about.
      EXPECT_EQ(barrel->time, r.time) << "the sum is kept in single precision";
    }
    EXPECT_EQ(CountOf("_01basement_barrel_break@Barrel"), r.breaks);
  }
  EXPECT_FALSE(BarrelCrash::OpenBottom);
  TapTimes(39 - done);
  EXPECT_FALSE(BarrelCrash::OpenBottom) << "39 taps leave it shut";
  TapTimes(1);
  EXPECT_TRUE(BarrelCrash::OpenBottom);
  EXPECT_EQ(barrel->time, BarrelCrash::kMaxTime);
  EXPECT_EQ(CountOf("_01basement_barrel_break@Barrel"), 4);
  EXPECT_EQ(CountOf("event_chimes@Barrel"), 1);
  EXPECT_TRUE(SaveSystem::GetBool("02.Barrel", false));
  EXPECT_FALSE(In("Barrel/Body/AnimBottom")->activeSelf());
  EXPECT_TRUE(In("Barrel/PhysicsBottom")->activeSelf()) << "taken out under the barrel's root";
  EXPECT_NE(In("Barrel/PhysicsBottom/Treasure"), nullptr) << "the treasure falls with it";
  TapTimes(1);
  EXPECT_EQ(CountOf("event_chimes@Barrel"), 1) << "an open barrel only takes its knock";
  // One knock for each tap, the 40 that opened it and the one after.
  EXPECT_EQ(CountOf("_01basement_barrel_empty@Barrel"), 41);
}

TEST_F(BarrelTest, TheFirstTapAlwaysPostsTheLizardAndNoneFromPointNine) {
  // Several seeds, so the result doesn't hang on one random sequence.
  for (int seed : {1, 2, 3}) {
    engine::Random::InitState(seed);
    engine::Aurix::ClearCalls();
    // The taps below go past the fortieth and open the barrel, which would leave the next seed
    // with an opened one.
    BarrelCrash::OpenBottom = false;
    OpenBarrel();
    TapTimes(1);
    EXPECT_EQ(CountOf("_01basement_lizard_fall@Barrel"), 1) << seed;
    TapTimes(35);  // to 0.9
    const int before = CountOf("_01basement_lizard_fall@Barrel");
    // These run from tap 37 to tap 66, through the opening and well beyond it.
    TapTimes(30);
    EXPECT_EQ(CountOf("_01basement_lizard_fall@Barrel"), before) << seed;
  }
}

TEST_F(BarrelTest, LeavingMidLandingGivesInputBackAndTheNextEntryShowsTheClockLanded) {
  OpenBarrel();
  TapTimes(40);
  StepSeconds(1.5f);  // past the clock's fade
  // The clock's fade uses the same flag, so it has to be over before the landing's own block can
  // be recognised.
  ASSERT_FALSE(CutScene::IsPlaying);
  EXPECT_TRUE(fall->clockShown());
  const engine::Collision hit;
  // Reported by hand with an empty collision, so nothing depends on the physics step bringing the
  // bottom down.
  bottom->OnCollisionEnter(hit);
  bottom->OnCollisionEnter(hit);
  EXPECT_EQ(CountOf("_01well_chest_lever_impact@PhysicsBottom"), 1) << "first collision only";
  EXPECT_EQ(CountOf("_01basement_barrel_break@PhysicsBottom"), 1);
  StepFrames(2);
  EXPECT_TRUE(CutScene::IsPlaying);
  EXPECT_TRUE(bottom->playingAnim);
  basement->SetActive(false);
  EXPECT_FALSE(CutScene::IsPlaying) << "the room's leaving ends the landing's block";
  basement->SetActive(true);
  EXPECT_FALSE(bottom->playingAnim);
  EXPECT_FALSE(
      In("Barrel/PhysicsBottom/Treasure/Clock")->GetComponent<engine::Animator>()->enabled());
  EXPECT_TRUE(ColliderOf("ClockTap")->enabled());
  // Longer than the landing clip, so a leftover of the interrupted landing would have had time to
  // block input again.
  StepSeconds(4);
  EXPECT_FALSE(CutScene::IsPlaying);
}

TEST_F(BarrelTest, LeavingMidClockFadeGivesInputBackAndShowsTheClockBright) {
  OpenBarrel();
  TapTimes(40);
  // Three frames in, the fade has begun but is far from done.
  StepFrames(3);
  ASSERT_TRUE(CutScene::IsPlaying) << "the clock's fade blocks input";
  basement->SetActive(false);
  EXPECT_FALSE(CutScene::IsPlaying);
  basement->SetActive(true);
  EXPECT_TRUE(fall->clockShown());
  EXPECT_TRUE(ColliderOf("Paper")->enabled());
  EXPECT_EQ(
      In("Barrel/PhysicsBottom/Treasure/Clock")->GetComponent<engine::SpriteRenderer>()->color,
      engine::Color::white);
}

TEST_F(BarrelTest, AnOpenedBarrelStartsWithItsPiecesAtTheirEndPosesAndNoBodies) {
  // Set before building, so the barrel finds itself opened when it starts.
  BarrelCrash::OpenBottom = true;
  OpenBarrel();
  EXPECT_TRUE(LogContains("Barrel has already been opened"));
  EXPECT_EQ(barrel->time, BarrelCrash::kMaxTime);
  // The paths lack "Body": the pieces and the bottom now hang directly under the barrel's root.
  for (const char* piece : {"Barrel/Piece1", "Barrel/Piece2", "Barrel/PhysicsBottom"}) {
    SCOPED_TRACE(piece);
    engine::GameObject* go = In(piece);
    ASSERT_NE(go, nullptr);
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(go->GetComponent<engine::Rigidbody>(), nullptr);
  }
  EXPECT_TRUE(In("Barrel/Piece1")->transform()->localPosition().EqualsExact({3, -4, 0}));
  EXPECT_FALSE(In("Barrel/Body/AnimBottom")->activeSelf());
  EXPECT_NE(In("Barrel/PhysicsBottom/Treasure"), nullptr);
  EXPECT_TRUE(ColliderOf("ClockTap")->enabled());
  EXPECT_TRUE(ColliderOf("Paper")->enabled());
  EXPECT_FALSE(CutScene::IsPlaying);
}

}  // namespace
}  // namespace game::testing
