// The machine's glass lid and the gear train behind it.
#include "levels/level2/clock_face_lid.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/box_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "framework/core/sister_set.h"
#include "framework/input/cut_scene.h"
#include "framework/sound/audio_manager.h"
#include "levels/level2/clock_shop_clock_manager.h"
#include "levels/level2/odiles_gears.h"
#include "levels/level2/zoom_in_room.h"
#include "tests/levels/level2/level2_kit.h"
#include "tests/support/engine_test.h"

namespace game::testing {
namespace {

using namespace engine;

// Wires a lid by hand, tilted 60 degrees open, with a camera object, the insides it reveals and a
// clear and an opaque material. The static cutscene flag is reset because it would carry over from
// one test to the next.
class ClockFaceLidTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    AudioManager::Instance();
    CutScene::IsPlaying = false;
    cam = Make("Cam");
    insides = Make("Insides");
    GameObject* go = Make("Lid");
    go->transform()->SetLocalRotation(Quaternion::Euler(-60, 0, 0));
    lid = go->AddComponent<ClockFaceLid>();
    lid->cam = cam->transform();
    lid->internalStuff = insides;
    // Both materials use the same shader but are separate objects, and the tests tell them apart
    // by pointer.
    clear = std::make_shared<Material>(Shader::Register("Test/Lid"));
    opaque = std::make_shared<Material>(Shader::Register("Test/Lid"));
    // The order matters: the clear material comes first, the opaque one second.
    lid->lidMats = {clear, opaque};
    lid->meshRenderer = go->AddComponent<MeshRenderer>();
    lid->meshRenderer->SetSharedMaterial(clear);  // the scene starts it clear
  }
  GameObject *cam = nullptr, *insides = nullptr;
  ClockFaceLid* lid = nullptr;
  std::shared_ptr<Material> clear, opaque;
};

TEST_F(ClockFaceLidTest, TheInsidesShowFromTheFrontAndTheGlassClearsOnlyFacingTheCamera) {
  // Takes away the opening tilt, so that the front of the lid is the negative z side and the
  // camera positions below read directly.
  lid->transform()->SetLocalRotation(Quaternion::identity);
  struct Case {
    Vector3 camAt;
    bool inside, opaqueGlass;
  };
  // At (0, 10, -3) the camera is still in front, so the insides show, but it looks from about 73
  // degrees off the lid's axis, so the glass is opaque. At z = 10 it is behind, and the insides
  // are hidden too. The last row repeats the first to prove that both changes are undone.
  for (const Case& c : {Case{{0, 0, -10}, true, false}, Case{{0, 10, -3}, true, true},
                        Case{{0, 0, 10}, false, true}, Case{{0, 0, -10}, true, false}}) {
    SCOPED_TRACE(::testing::Message() << c.camAt.y << "," << c.camAt.z);
    cam->transform()->SetPosition(c.camAt);
    StepFrames(1);
    EXPECT_EQ(insides->activeSelf(), c.inside);
    EXPECT_EQ(lid->showOpaque, c.opaqueGlass);
    EXPECT_EQ(lid->meshRenderer->sharedMaterial(), c.opaqueGlass ? opaque : clear);
  }
}

TEST_F(ClockFaceLidTest, ShutOnLoadItRestsAtOnceSilentlyLiveItSwingsForTwoSeconds) {
  // No time is stepped before the checks, so the lid has to reach its rest within the call itself.
  lid->CloseIt(false);
  EXPECT_EQ(lid->transform()->localRotation(), Quaternion::identity);
  EXPECT_TRUE(Events().empty());
  EXPECT_FALSE(CutScene::IsPlaying);

  // The silent close left the lid shut; it is tilted open again so that the live swing has an
  // angle to cover.
  lid->transform()->SetLocalRotation(Quaternion::Euler(-60, 0, 0));
  lid->CloseIt(true);
  EXPECT_EQ(Events(), std::vector<std::string>{"mc_close_begin@Lid"});
  StepSeconds(1);
  EXPECT_TRUE(CutScene::IsPlaying);
  EXPECT_GT(Quaternion::Angle(lid->transform()->localRotation(), Quaternion::identity), 1);
  // Brings the total to 2.1 s, just beyond the end of the swing.
  StepSeconds(1.1f);
  EXPECT_FALSE(CutScene::IsPlaying);
  EXPECT_EQ(Count("mc_closed_complete"), 1);
  EXPECT_LT(Quaternion::Angle(lid->transform()->localRotation(), Quaternion::identity), 0.01f);
}

TEST_F(ClockFaceLidTest, LeftMidSwingTheLidRestsShutAndInputIsFree) {
  lid->CloseIt(true);
  StepSeconds(0.5f);
  ASSERT_TRUE(CutScene::IsPlaying);
  // Switching the object off cuts the swing short at 0.5 s. The lid must still end shut and give
  // up its hold on input, or the player would stay locked out.
  lid->gameObject()->SetActive(false);
  StepFrames(1);
  EXPECT_FALSE(CutScene::IsPlaying);
  EXPECT_EQ(lid->transform()->localRotation(), Quaternion::identity);
}

TEST_F(ClockFaceLidTest, OverlappingHoldsLetInputThroughOnlyWhenTheLastEnds) {
  // The zoom's first hold (2 s) and the lid's swing (2 s, begun 1 s later) overlap.
  SisterSet::SetBrenna(true);
  ClockShopClockManager::ZoomedIn = false;
  ClockShopClockManager::SuckedInRaven = false;
  GameObject* view = Make("View");
  // Kept inactive until both anchors are set, so the zoom starts with them in place.
  view->SetActive(false);
  auto* zoom = view->AddComponent<ZoomInRoom>();
  zoom->fromAnchor = cam;
  zoom->toAnchor = cam;
  view->SetActive(true);
  StepSeconds(1);
  lid->CloseIt(true);
  // Now 2.25 s in: the zoom's hold ran from 0 to 2 s and has ended, while the lid's runs from 1 to
  // 3 s. The first to finish must not release input for the other.
  StepSeconds(1.25f);
  EXPECT_TRUE(ClockShopClockManager::ZoomedIn) << "the hold is over";
  EXPECT_TRUE(CutScene::IsPlaying) << "the lid still swings";
  // At 3.25 s both holds are over.
  StepSeconds(1);
  EXPECT_FALSE(CutScene::IsPlaying);
}

TEST_F(ClockFaceLidTest, TheGearsSpinTwoSecondsFromWhereTheyStandAndLeaveThePlayersHands) {
  auto* gears = Make("Gears")->AddComponent<OdilesGears>();
  GameObject* g0 = Make("Gear0");
  // A start angle other than zero shows whether the spin begins from where the gear stands.
  g0->transform()->SetLocalEulerAngles({0, 0, 10});
  auto* coll = g0->AddComponent<BoxCollider>();
  OdilesGears::Gear g;
  g.transform = g0->transform();
  g.speed = 5;
  gears->gears.push_back(g);
  gears->PlayAnim();
  StepFrames(1);
  // The collider goes off as soon as the spin starts, so the gear can no longer be grabbed.
  EXPECT_FALSE(coll->enabled());
  StepSeconds(2.1f);
  EXPECT_NEAR(gears->gears[0].startRot, 10, 1e-3f);
  // The start angle plus the turn gives 10 + 5 * 14 = 80 degrees, with half a degree of tolerance.
  EXPECT_NEAR(g0->transform()->localEulerAngles().z, 10 + 5 * 14, 0.5f);
}

}  // namespace
}  // namespace game::testing
