/*
 * Checks that a frame of the generated meshes makes no allocation once they are warm, with
 * spirals, credits rings and a mist band all in one scene. The show is started and run into its
 * hold before counting begins. During the counted frames one spiral and the mist are changed each
 * time, so their meshes really are rebuilt.
 */
#include <gtest/gtest.h>

#include "effects/meshes/clock_funnel.h"
#include "effects/meshes/mist_piece.h"
#include "effects/meshes/spiral.h"
#include "effects/meshes/spiral_funnel.h"
#include "engine/render/sprite_renderer.h"
#include "tests/effects/meshes/generated_mesh_fixture.h"
#include "tests/support/counting_allocator.h"

namespace game::testing {
namespace {

// The intro's funnel mid-show with one spiral rebuilt live, the credits rings in debug
// and a mist band rebuilt every frame.
TEST_F(GeneratedMeshTest, SteadyFrameOfTheGeneratedMeshesAllocatesNothing) {
  SpiralFunnel* funnel = nullptr;
  Spiral* live = nullptr;
  MistPiece* mist = nullptr;
  Load([&](SceneBuilder& b) {
    AddSorter(b, b.Object("Hub"), kWide, false);
    SceneNode root = b.Object("Funnel");
    funnel = root.Add<SpiralFunnel>();
    AddSpiral(b, "Inner", root, [](Spiral& s) {
      s.pointsCount = 40;
      s.twist = 720;
      s.depth = 3;
      s.tex = engine::AnimationCurve::Linear(0, 0, 1, 1);
      s.uvSpeed = 0.3f;
      s.turnSpeed = 20;
    });
    live = AddSpiral(b, "Outer", root, [](Spiral& s) {
      s.pointsCount = 30;
      s.liveUpdate = true;
    });
    // Both links go to the same list, so the inner spiral is added first and the outer one second.
    b.Link(funnel, funnel->spirals, "spirals", "Funnel/Inner");
    b.Link(funnel, funnel->spirals, "spirals", "Funnel/Outer");
    b.Object("Blob", root).Add<engine::SpriteRenderer>();
    SCENE_LINK(b, funnel, blob, "Funnel/Blob");

    SceneNode credits = b.Object("Credits");
    b.Object("Ring", credits).Add<engine::SpriteRenderer>();
    ClockFunnel* rings = credits.Add<ClockFunnel>([](ClockFunnel& f) {
      f.rings.resize(1);
      // Debug keeps the ring moving without a show of its own, so its posing and wobble belong to
      // the measured work.
      f.debug = true;
      f.posMulti = 1;
    });
    b.Link(rings, rings->rings[0].transform, "rings", "Credits/Ring");

    SceneNode fog = b.Object("Mist");
    fog.Add<engine::MeshFilter>();
    fog.Add<engine::MeshRenderer>();
    mist = fog.Add<MistPiece>([](MistPiece& m) { m.rows = 8; });
  });
  funnel->ShowAnim();
  StepSeconds(3);  // warm up, into the show's hold: no routine ends meanwhile

  test::AllocationScope scope;
  for (int frame = 0; frame < 64; ++frame) {
    // A new radius each frame, from 1 to 1.63, gives the live spiral a different shape every time.
    live->radius = 1 + 0.01f * static_cast<float>(frame);
    // Alternating between 90 and 60 means no two frames in a row ask for the same band.
    mist->angleRange = frame % 2 == 0 ? 90.0f : 60.0f;
    // Set again on every pass, so each counted frame asks for a rebuild.
    mist->updateMesh = true;
    StepFrames(1);
  }
  EXPECT_EQ(scope.count(), 0u);
}

}  // namespace
}  // namespace game::testing
