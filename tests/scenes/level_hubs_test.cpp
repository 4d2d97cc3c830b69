// The living scenery of the three level hubs, built through the registry as the game
// builds them: it turns with the hub's ring, lends its trees to the slices before the
// camera and brightens in the one hub with lightning.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "effects/lights/hub_thunder.h"
#include "effects/lights/lantern_animator.h"
#include "effects/lod/hub_art_controll.h"
#include "effects/lod/hub_segment_manager.h"
#include "effects/lod/sprite_lod.h"
#include "effects/trees/face_center.h"
#include "effects/trees/tree_anim.h"
#include "effects/trees/tree_animator.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/screen/screen.h"
#include "framework/clock/clock.h"
#include "framework/rooms/hub01.h"
#include "framework/rooms/room_manager.h"
#include "scenes/scene_list.h"
#include "tests/support/engine_test.h"

namespace game::testing {
namespace {

using namespace engine;

class LevelHubsTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterScenes();
    Screen::UseDesktopDefaults();
  }
  // The level's hub shown and a second old.
  void ShowHub(int level) {
    Hub01::HasBeenEntered = true;  // level 1 shows its hub without the arrival
    LoadSceneNow("Level" + std::to_string(level));
    if (level == 1) RoomManager::Inst()->ActivateRoom(Room::Name::_01_Hub);
    StepSeconds(1);
  }
  static std::vector<TreeAnim*> Lent() {
    std::vector<TreeAnim*> out;
    for (const auto& pool : TreeAnimator::treeAnims) {
      for (const auto& ref : pool) {
        if (TreeAnim* tree = ref.get(); tree && tree->active) out.push_back(tree);
      }
    }
    return out;
  }
};

TEST_F(LevelHubsTest, EachHubsSceneryTurnsWithItsRingAndShowsWhatIsBeforeTheCamera) {
  for (int level = 1; level <= 3; ++level) {
    SCOPED_TRACE(level);
    ShowHub(level);
    auto* clock = GameObject::Find("HubClock")->GetComponent<Clock>();
    ASSERT_NE(TreeAnimator::Inst(), nullptr);
    ASSERT_EQ(TreeAnimator::treeAnims.size(), 3u);
    HubArtControll* art = HubArtControll::Inst();
    ASSERT_NE(art, nullptr);
    EXPECT_EQ(SpriteLOD::LODControll.get(), static_cast<IControllLODs*>(art));

    auto* lanterns = FindObjectOfType<LanternAnimator>();
    ASSERT_NE(lanterns, nullptr);
    ASSERT_EQ(lanterns->lampPivots.size(), 8u);
    for (const auto& pivot : lanterns->lampPivots) {
      EXPECT_NE(dynamic_cast<FaceCenter*>(pivot.get()), nullptr) << "the hub's facing swings it";
    }
    auto* thunder = FindObjectOfType<HubThunder>();
    EXPECT_EQ(thunder != nullptr, level == 2) << "lightning over the stormy hub only";
    if (thunder) {
      EXPECT_EQ(thunder->hubC.get(), static_cast<IHubLook*>(art));
    }

    for (float angle : {0.0f, 90.0f, 135.0f, 200.0f, 270.0f, 330.0f}) {
      SCOPED_TRACE(angle);
      clock->minuteAngle = angle;
      StepFrames(2);
      // Five slices of sixteen trees, all within the five slices about the camera's view
      // along +z.
      const std::vector<TreeAnim*> lent = Lent();
      EXPECT_EQ(lent.size(), 5u * 16u);
      for (TreeAnim* tree : lent) {
        const float bearing = HubSegmentManager::Bearing(tree->transform()->position());
        EXPECT_LT(std::abs(Mathf::DeltaAngle(0, bearing)), 45.0f);
      }
      for (const auto& pivot : lanterns->lampPivots) {
        const Transform* t = dynamic_cast<FaceCenter*>(pivot.get())->transform();
        const Vector3 toAxis = Vector3(-t->position().x, 0, -t->position().z).normalized();
        EXPECT_GT(Vector3::Dot(t->forward(), toAxis), 0.99f) << "faces the centre";
      }
      // Turned a quarter, the ring shows the camera its west side, dark while the
      // clock shop is shut.
      const bool west = std::abs(Mathf::DeltaAngle(angle, 90)) < 40;
      EXPECT_EQ(art->lightsActive, !west);
    }
    EXPECT_EQ(LogLines(LogType::Warning), std::vector<std::string>{});
    EXPECT_EQ(LogLines(LogType::Error), std::vector<std::string>{});
  }
}

TEST_F(LevelHubsTest, LightningBrightensTheStormyHubAndLeavesItAsItWas) {
  ShowHub(2);
  HubArtControll* art = HubArtControll::Inst();
  auto* thunder = FindObjectOfType<HubThunder>();
  ASSERT_NE(thunder, nullptr);
  const float fog = art->nearFogMin;
  float nearest = fog;
  for (int f = 0; f < 30 * 30; ++f) {
    StepFrames(1);
    nearest = std::min(nearest, art->nearFogMin);
  }
  EXPECT_LT(nearest, fog - 20) << "a flash pulled the fog in within 30 seconds";
  while (!thunder->shouldLightUp) StepFrames(1);
  EXPECT_FLOAT_EQ(art->nearFogMin, fog);
}

}  // namespace
}  // namespace game::testing
