/*
 * Takes a clock machine through its two solving steps: shutting the lid once the gear is wound,
 * and trapping the raven once three aims are met under the shut lid. Build assembles the machine
 * around the manager, and the tests then set its public count and didGear or the static flags and
 * step frames to let it react. Setting IsSolved and SuckedInRaven before Build imitates loading a
 * saved game; changing them afterwards tests the running machine. Effects are read from recorded
 * sounds, saved values and which components are enabled.
 */
#include "levels/level2/clock_shop_clock_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/box_collider.h"
#include "framework/clock/clock.h"
#include "framework/clock/clock_displays.h"
#include "framework/clock/clock_hand_drag.h"
#include "framework/clock/clock_setups.h"
#include "framework/input/cut_scene.h"
#include "framework/save/save_system.h"
#include "framework/sound/audio_manager.h"
#include "framework/sound/sound_wheel.h"
#include "interface/main_menu.h"
#include "levels/level2/clock_face_lid.h"
#include "levels/level2/gem_master.h"
#include "levels/level2/gem_pos.h"
#include "levels/level2/odiles_gears.h"
#include "levels/level2/rotate_cogwheel_right.h"
#include "levels/level2/zoom_in_room.h"
#include "tests/levels/level2/level2_kit.h"
#include "tests/support/engine_test.h"

namespace game::testing {
namespace {

using namespace engine;

// A machine with every part the manager reaches: the lid (open), the gear train, a one-gem
// board, the winding handle, the clock with its components and the tappable parts.
class ClockShopClockManagerTest : public test::EngineTest {
 protected:
  // The manager's flags are static and would carry over between tests, so they are put back here.
  // A test that wants a reloaded state overrides them before calling Build.
  void SetUp() override {
    EngineTest::SetUp();
    MainMenu::Load = true;
    AudioManager::Instance();
    ClockShopClockManager::IsSolved = false;
    ClockShopClockManager::SuckedInRaven = false;
    ClockShopClockManager::ZoomedIn = true;
    CutScene::IsPlaying = false;
  }
  // gemRight: the board's one gem sits on its own kind.
  void Build(bool gemRight = true, bool withZoom = true) {
    root = Make("Machine");
    // The root stays inactive until the manager has all its references, so the parts under it come
    // alive fully wired.
    root->SetActive(false);
    lid = Make("Lid", root)->AddComponent<ClockFaceLid>();
    lid->transform()->SetLocalRotation(Quaternion::Euler(-60, 0, 0));
    GameObject* gearGo = Make("Gear0", root);
    gearGo->AddComponent<BoxCollider>();
    gears = Make("Gears", root)->AddComponent<OdilesGears>();
    OdilesGears::Gear g;
    g.transform = gearGo->transform();
    g.speed = 90;
    gears->gears.push_back(g);
    GameObject* board = Make("Board", root);
    auto* slot = Make("Slot", board)->AddComponent<GemPos>();
    slot->gemstoneType = GemStone::Ruby;
    GameObject* gem = Make("Gem", board);
    gem->AddComponent<BoxCollider>();
    gemMaster = board->AddComponent<GemMaster>();
    gemMaster->positions.emplace_back(slot);
    GemMaster::Gem record;
    record.transform = gem->transform();
    // With gemRight false an onyx lies on the board whose one slot wants a ruby, so the gems do
    // not count as solved.
    record.gemstoneType = gemRight ? GemStone::Ruby : GemStone::Onyx;
    gemMaster->gems.push_back(record);
    // Called by hand because the root is still inactive, and after the slot and the gem have been
    // added to its lists.
    gemMaster->Awake();
    GameObject* handle = Make("Handle", root);
    handle->AddComponent<BoxCollider>();
    wheel = handle->AddComponent<RotateCogwheelRight>();
    clockGo = Make("Clock", root);
    clock = clockGo->AddComponent<Clock>();
    clockGo->AddComponent<SetClockTime>();
    clockGo->AddComponent<SoundWheel>();
    clockGo->AddComponent<ClockHandles>();
    clockGo->AddComponent<ClockHandDrag>();
    anim = clockGo->AddComponent<Animator>();
    // The animator, the hand's sound and the note's collider start disabled, so finding them
    // enabled later proves that the manager switched them on.
    anim->SetEnabled(false);
    minHand = Make("MinuteHand", clockGo);
    minHand->AddComponent<ClockHandAnimationSound>()->SetEnabled(false);
    note = Make("Note", root)->AddComponent<BoxCollider>();
    note->SetEnabled(false);
    if (withZoom) {
      GameObject* cam = Make("Cam");
      cam->SetActive(false);
      zoom = cam->AddComponent<ZoomInRoom>();
      zoom->day = true;  // rests on entering; only the zoom-out is watched
      cam->SetActive(true);
    }
    man = root->AddComponent<ClockShopClockManager>();
    man->rightWheel = wheel;
    man->gemMaster = gemMaster;
    man->clockHandAnim = anim;
    man->minHand = minHand;
    man->clock = clockGo;
    man->faceLid = lid;
    man->odilesGears = gears;
    man->uiTrigger = note;
    man->gear = handle->GetComponent<Collider>();
    man->ruby = gem->GetComponent<Collider>();
    man->magnet = Make("Magnet", root)->AddComponent<BoxCollider>();
    wheel->clockMan = man;
    root->SetActive(true);
    // Lets the manager run one frame, so its reaction to the loaded flags is visible as soon as
    // Build returns.
    StepFrames(1);
  }
  // Needs all three colliders enabled; one that is off is enough to make it false.
  bool PartsTappable() const {
    return man->gear->enabled() && man->ruby->enabled() && man->magnet->enabled();
  }

  GameObject* root = nullptr;
  ClockFaceLid* lid = nullptr;
  OdilesGears* gears = nullptr;
  GemMaster* gemMaster = nullptr;
  RotateCogwheelRight* wheel = nullptr;
  GameObject* clockGo = nullptr;
  Clock* clock = nullptr;
  Animator* anim = nullptr;
  GameObject* minHand = nullptr;
  BoxCollider* note = nullptr;
  ZoomInRoom* zoom = nullptr;
  ClockShopClockManager* man = nullptr;
};

TEST_F(ClockShopClockManagerTest, AReloadWithTheLidShutShowsItShutSilentlyAndCountsTheMagnet) {
  ClockShopClockManager::IsSolved = true;
  // Cleared before Build, so the empty list below covers everything the load itself might have
  // played.
  Aurix::ClearCalls();
  Build();
  EXPECT_TRUE(Events().empty());
  EXPECT_EQ(lid->transform()->localRotation(), Quaternion::identity);
  EXPECT_FALSE(PartsTappable());
  // The magnet counts as one aim already met, which the raven step later needs as part of its
  // three.
  EXPECT_EQ(man->count, 1);
  EXPECT_FALSE(wheel->onlyGearLeft) << "the gear is done with";
  EXPECT_EQ(gears->gears[0].transform->localEulerAngles().z, 0) << "the gears stand still";
  EXPECT_FALSE(CutScene::IsPlaying);
}

TEST_F(ClockShopClockManagerTest, AReloadWithTheRavenInLeavesTheHandsToTheirAnimation) {
  // Both flags are needed: the lid is shut and the raven is already trapped, so the machine is
  // restored in its final state.
  ClockShopClockManager::IsSolved = true;
  ClockShopClockManager::SuckedInRaven = true;
  Build();
  EXPECT_TRUE(note->enabled());
  EXPECT_TRUE(anim->enabled());
  EXPECT_TRUE(minHand->GetComponent<ClockHandAnimationSound>()->enabled());
  // These components would work on the same hands as the animation, so all five have to be off
  // once it takes over.
  EXPECT_FALSE(clock->enabled());
  EXPECT_FALSE(clockGo->GetComponent<SetClockTime>()->enabled());
  EXPECT_FALSE(clockGo->GetComponent<ClockHandDrag>()->enabled());
  EXPECT_FALSE(clockGo->GetComponent<SoundWheel>()->enabled());
  EXPECT_FALSE(clockGo->GetComponent<ClockHandles>()->enabled());
}

TEST_F(ClockShopClockManagerTest, OnlyTheGearIsLeftWithOneAimMetAndTheGemsSolved) {
  struct Case {
    int count;
    bool gemsRight, left;
  };
  // Exactly one aim together with solved gems gives true. Two aims give false even with the gems
  // right, so this is an equality and not a minimum.
  for (const Case& c :
       {Case{1, true, true}, Case{0, true, false}, Case{2, true, false}, Case{1, false, false}}) {
    SCOPED_TRACE(::testing::Message() << c.count << " aims, gems " << c.gemsRight);
    Build(c.gemsRight);
    // Replaces whatever count Build arrived at; the manager then needs a frame to work out the
    // flag again.
    man->count = c.count;
    StepFrames(1);
    EXPECT_EQ(wheel->onlyGearLeft, c.left);
    // Removes this row's machine before the next Build makes another.
    DestroyImmediate(root);
  }
}

TEST_F(ClockShopClockManagerTest, TheWoundGearShutsTheLidOnceSavesAndBlocksInputWhileItSwings) {
  Build();
  // One aim with the gems right is the state in which only the gear is left, so winding it
  // completes the lid's conditions.
  man->count = 1;
  Aurix::ClearCalls();
  // Stands for the handle having been wound to its end, without simulating the drag.
  man->didGear = true;
  StepFrames(1);
  EXPECT_TRUE(ClockShopClockManager::IsSolved);
  EXPECT_TRUE(SaveSystem::GetBool("02.ClockLid", false));
  EXPECT_EQ(Count("mc_close_begin"), 1);
  EXPECT_TRUE(CutScene::IsPlaying);
  EXPECT_FALSE(PartsTappable());
  StepSeconds(2.1f);
  EXPECT_EQ(Count("mc_closed_complete"), 1);
  EXPECT_FALSE(CutScene::IsPlaying);
  EXPECT_LT(Quaternion::Angle(lid->transform()->localRotation(), Quaternion::identity), 0.01f);
  EXPECT_NE(gears->gears[0].transform->localEulerAngles().z, 0) << "the gears spun";
  // The frames stepped through the whole swing must not have started a second closing.
  EXPECT_EQ(Count("mc_close_begin"), 1) << "once per scene";
}

TEST_F(ClockShopClockManagerTest, TheRavenStepNeedsExactlyThreeAimsUnderTheShutLid) {
  ClockShopClockManager::IsSolved = true;
  Build();
  man->count = 3;
  // Build ran with the lid shut; opening the flag again leaves three aims met without a shut lid,
  // and the step has to wait.
  ClockShopClockManager::IsSolved = false;
  StepFrames(2);
  EXPECT_EQ(Count("mc_solved"), 0) << "the lid must be shut";
  ClockShopClockManager::IsSolved = true;
  man->count = 4;
  StepFrames(2);
  EXPECT_EQ(Count("mc_solved"), 0) << "a fourth aim holds it back";
  // Takes the count from 4 back to 3, and the step fires on the next frame.
  man->RemoveInt();
  StepFrames(1);
  EXPECT_EQ(Count("mc_solved"), 1);
  EXPECT_EQ(Count("world_zoom_movement"), 1) << "the zoom goes back out";
  EXPECT_TRUE(ClockShopClockManager::SuckedInRaven);
  EXPECT_TRUE(SaveSystem::GetBool("02.TrappedRaven", false));
  EXPECT_TRUE(zoom->isSolved);
  EXPECT_TRUE(note->enabled());
  // The count is still 3 during these frames, so the step has to remember that it has already run.
  StepFrames(5);
  EXPECT_EQ(Count("mc_solved"), 1) << "once";
}

TEST_F(ClockShopClockManagerTest, WithoutAZoomTheRavenStepWarnsOnceAndGoesOn) {
  ClockShopClockManager::IsSolved = true;
  // Leaves out the zoom object; the manager has to finish the step without it and log the warning
  // a single time over two frames.
  Build(true, false);
  man->count = 3;
  StepFrames(2);
  EXPECT_EQ(Count("mc_solved"), 1);
  EXPECT_TRUE(ClockShopClockManager::SuckedInRaven);
  EXPECT_EQ(LogCount("no active ZoomInRoom"), 1u);
}

TEST_F(ClockShopClockManagerTest, TheHandsRaceTwoRoundsAndEndUnwrapped) {
  ClockShopClockManager::IsSolved = true;
  Build();
  // At 360 degrees an hour this is ten past eight. Two rounds of twelve hours add 8640 and give
  // 11580; wrapped at 4320 that would be 2940 again, indistinguishable from no movement, so the
  // final check needs the unwrapped value.
  clock->minuteAngle = 2940;
  man->count = 3;
  StepFrames(1);
  // Part of the way through the race: the angle has grown, and the player can no longer drag the
  // hands.
  StepSeconds(3);
  EXPECT_GT(clock->minuteAngle, 2940);
  EXPECT_FALSE(clockGo->GetComponent<ClockHandDrag>()->enabled());
  // After six seconds the race is over, and the clock's own components give way to the animator.
  StepSeconds(3);
  EXPECT_FLOAT_EQ(clock->minuteAngle, 2940 + 8640) << "not wrapped into twelve hours";
  EXPECT_FALSE(clock->enabled());
  EXPECT_FALSE(clockGo->GetComponent<ClockHandles>()->enabled());
  EXPECT_TRUE(anim->enabled());
}

}  // namespace
}  // namespace game::testing
