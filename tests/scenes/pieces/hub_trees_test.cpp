/*
 * Builds a hub's forest on a turning camera rig and checks how its trees are placed and lent out.
 * The clock's minute angle is the input: as it moves, trees from the static pools of TreeAnimator
 * go to the slices in view, and the tests count those in use. Loading the forest again with the
 * same or another hub number shows that the placement is repeatable and differs between hubs.
 */
#include "scenes/pieces/hub_trees.h"

#include <gtest/gtest.h>

#include "effects/lod/hub_art_controll.h"
#include "effects/lod/hub_segment_manager.h"
#include "effects/lod/sprite_lod.h"
#include "effects/trees/background_anim.h"
#include "effects/trees/tree_anim.h"
#include "effects/trees/tree_animator.h"
#include "effects/wind_and_force.h"
#include "engine/core/scene.h"
#include "engine/render/render_state.h"
#include "engine/render/shader.h"
#include "framework/cameras/move_camera_swipe.h"
#include "framework/clock/clock.h"
#include "framework/rooms/hub01.h"
#include "scenes/support/scene_builder.h"
#include "tests/support/engine_test.h"

namespace game::testing {
namespace {

// A hub's turning rig ("CamRig" turning by the clock "Hub/HubClock") and its forest.
class HubTreesTest : public test::EngineTest {
 protected:
  void LoadHub(HubTreesLayout layout) {
    engine::SceneManager::ClearRegistry();
    // The builder holds its own copy of the layout and is mutable because it writes the clock's
    // path into that copy; a path set by the caller is replaced.
    engine::SceneManager::Register("Level1", [this, layout](engine::Scene&) mutable {
      SceneBuilder b;
      SceneNode hubNode = b.Object("Hub");
      Hub01* hub = hubNode.Add<Hub01>();
      clock = b.Object("HubClock", hubNode).Add<Clock>();
      SceneNode rig = b.Object("CamRig");
      turner = rig.Add<MoveCameraSwipe>([&](MoveCameraSwipe& m) {
        m.hub = hub;
        m.clock = clock;
      });
      layout.clockPath = "Hub/HubClock";
      built = BuildHubTrees(b, rig, layout, hubNode);
    });
    LoadSceneNow("Level1");
  }
  // Empty references in a pool are passed over, and trees waiting unused are not counted.
  static int Lent() {
    int n = 0;
    for (const auto& pool : TreeAnimator::treeAnims) {
      for (const auto& tree : pool) n += tree && tree->active ? 1 : 0;
    }
    return n;
  }
  Clock* clock = nullptr;
  MoveCameraSwipe* turner = nullptr;
  HubTrees built;
};

TEST_F(HubTreesTest, AHubForestRunsCleanlyAndLendsTreesToTheSlicesInView) {
  LoadHub({});
  // Sixteen trees in each of 24 slices, 384 in all, of which 80 are lent at a time.
  EXPECT_EQ(built.placedTrees, 24 * 16);
  ASSERT_EQ(TreeAnimator::treeAnims.size(), 3u);
  EXPECT_EQ(SpriteLOD::LODControll.get(), static_cast<IControllLODs*>(built.art));
  EXPECT_NE(engine::RenderState::Get().FindGlobal(HubArtControll::Distances), nullptr);

  // Five seconds of the hub turning through the whole circle and past the wrap.
  for (int frame = 0; frame < 160; ++frame) {
    // The angle runs over twelve hours, 12 * 360 = 4320. Frame 4 stands at 4318 and frame 5 wraps
    // from 4322.5 to 2.5, so the wrap comes early and the rest of the run follows it.
    clock->minuteAngle = engine::Mathf::Repeat(4300.0f + 4.5f * static_cast<float>(frame), 4320);
    StepFrames(1);
    EXPECT_EQ(Lent(), 5 * 16) << "five slices of sixteen trees, frame " << frame;
  }
  // Made ahead a few a frame, the pools are complete by now.
  for (const auto& pool : TreeAnimator::treeAnims) EXPECT_EQ(pool.size(), 100u);
  std::vector<std::string> warnings;
  for (const std::string& line : LogLines(engine::LogType::Warning)) {
    // Searching back from position 0 can match at the start alone, so this is a prefix test.
    if (line.rfind("Hub01 ", 0) != 0) warnings.push_back(line);  // the stand-in hub's own
  }
  EXPECT_EQ(warnings, std::vector<std::string>{});
  EXPECT_EQ(LogLines(engine::LogType::Error), std::vector<std::string>{});
  EXPECT_GT(built.background->animTime, 0);
  EXPECT_FLOAT_EQ(WindAndForce::CurrentForce, 0.6f);
}

TEST_F(HubTreesTest, TheHubsDifferAndEachIsTheSameEveryTime) {
  HubTreesLayout layout;
  layout.hub = 2;
  LoadHub(layout);
  // Copied by value, since the next load replaces the trees it was read from.
  const engine::Vector3 first = built.trees->pines.front()->position();
  LoadHub(layout);
  EXPECT_EQ(built.trees->pines.front()->position(), first);
  // Nothing but the hub number changes here, so a different first pine comes from that number.
  layout.hub = 3;
  LoadHub(layout);
  EXPECT_NE(built.trees->pines.front()->position(), first);
}

}  // namespace
}  // namespace game::testing
