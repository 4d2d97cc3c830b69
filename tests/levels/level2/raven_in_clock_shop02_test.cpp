// The raven at the night shop's clock, as the scene builds it.
#include "levels/level2/raven_in_clock_shop02.h"

#include <gtest/gtest.h>

#include "effects/raven/raven_beak.h"
#include "effects/raven/raven_dissolve.h"
#include "engine/core/time.h"
#include "framework/input/cut_scene.h"
#include "levels/level2/raven_in_clockshop_anim.h"
#include "tests/scenes/level2/shop_fixture.h"

namespace game::testing {
namespace {

class RavenInClockShopTest : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    // These flags are static and keep their values from test to test. Each test has to begin with
    // the raven still in the shop, no cut scene running and cawing allowed.
    ClockShopClockManager::SuckedInRaven = false;
    CutScene::IsPlaying = false;
    RavenSpecks::VanishingAnim = false;
    Raven_Beak::canCraw = true;
  }
  // Gives null when the shop has no raven, which a later visit relies on, so a test that needs the
  // raven has to check or be sure that it is there.
  static RavenInClockShop02* Raven() {
    GameObject* go = Machine("ShopRaven");
    return go ? go->GetComponent<RavenInClockShop02>() : nullptr;
  }
};

TEST_F(RavenInClockShopTest, TheRavenGlowsRattlesTheClockAndVanishesIntoItWithInputHeld) {
  Show(false);
  RavenInClockShop02* raven = Raven();
  ASSERT_NE(raven, nullptr);
  raven->RavenGetsSuckedIn();
  StepFrames(1);
  EXPECT_TRUE(CutScene::IsPlaying);
  // The stages are sampled about 1.1, 2.1, 3.2 and 18.2 s after the call: the raven is caught, the
  // clock rattles, the specks fly, and finally the raven is hidden and input is released.
  StepSeconds(1.1f);
  EXPECT_TRUE(raven->ravenAnim->clockSucked);
  EXPECT_FALSE(Raven_Beak::canCraw) << "no caws from now on";
  StepSeconds(1);
  EXPECT_NE(Machine("ClockPivot")->transform()->localEulerAngles().z, 0) << "the clock rattles";
  StepSeconds(1.1f);
  EXPECT_TRUE(RavenSpecks::VanishingAnim);
  EXPECT_FALSE(raven->ravenSpecks->activeSpecs.empty()) << "sampled from the raven";
  StepSeconds(15);
  EXPECT_FALSE(RavenSpecks::VanishingAnim);
  EXPECT_FALSE(CutScene::IsPlaying);
  EXPECT_FALSE(raven->ravenSpecks->raven->activeSelf()) << "the raven is gone";
}

TEST_F(RavenInClockShopTest, LeavingTheShopMidStepLetsTheInputThrough) {
  Show(false);
  Raven()->RavenGetsSuckedIn();
  StepSeconds(0.5f);
  ASSERT_TRUE(CutScene::IsPlaying);
  // Changing rooms at 0.5 s cuts the sequence off long before its own end, so the release of the
  // input has to come from leaving.
  RoomManager::Inst()->ActivateRoom(Room::Name::_02_Hub);
  StepFrames(2);
  EXPECT_FALSE(CutScene::IsPlaying);
}

TEST_F(RavenInClockShopTest, OnceInTheClockTheRavenIsGoneOnEveryLaterVisit) {
  // The flag is set before the shop is shown, since the raven is removed as the room comes up.
  ClockShopClockManager::SuckedInRaven = true;
  Show(true);
  EXPECT_EQ(Raven(), nullptr);
  EXPECT_EQ(GameObject::Find("ShopRaven"), nullptr);
}

TEST_F(RavenInClockShopTest, TheFirstIdleMoveComesSixToSixteenRealSecondsAfterTheRavenShows) {
  Show(false, Room::Name::_02_Clockshop_Night, 0.1f);
  RavenInClockshopAnim* anim = Raven()->ravenAnim.get();
  // animTime is a point on the real-time clock, so the current reading is taken off to get the
  // wait that is left. The lower bound gives 0.2 s for what may have passed already.
  const float due = anim->animTime - engine::Time::realtimeSinceStartup();
  EXPECT_GE(due, 6 - 0.2f);
  EXPECT_LE(due, 16);
  // The two steps bracket the moment: 0.2 s before it the raven is still, and 0.2 s after it the
  // raven is looking.
  StepSeconds(due - 0.2f);
  EXPECT_FALSE(anim->looking);
  StepSeconds(0.4f);
  EXPECT_TRUE(anim->looking) << "it leans in to look";
}

TEST_F(RavenInClockShopTest, ALookingRavenLeansOutAtOnceWhenDrawnInAndNeverLooksAgain) {
  Show(false, Room::Name::_02_Clockshop_Night, 0.1f);
  RavenInClockshopAnim* anim = Raven()->ravenAnim.get();
  // One second past the due time the lean in is over, which leaves the raven looking but not
  // animating; the lean out has to start from that state.
  StepSeconds(anim->animTime - engine::Time::realtimeSinceStartup() + 1);
  ASSERT_TRUE(anim->looking);
  ASSERT_FALSE(anim->animating);
  anim->GetSuckedIntoClock();
  StepFrames(1);
  EXPECT_TRUE(anim->animating) << "straight away, not after the next wait";
  // 20 s is more than the longest wait of 16 s, so another look would have begun by now.
  StepSeconds(20);
  EXPECT_FALSE(anim->looking);
  EXPECT_FALSE(Raven_Beak::canCraw);
}

}  // namespace
}  // namespace game::testing
