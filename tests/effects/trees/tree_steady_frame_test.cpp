#include <gtest/gtest.h>

#include <string>

#include "tests/effects/trees/tree_fixture.h"
#include "tests/support/counting_allocator.h"

namespace game::testing {
namespace {

// Four trees of two types per slice, the hub turned round and round: trees are lent
// and returned on every slice crossing, and none of it touches the heap.
TEST_F(TreeSceneTest, TurningTheHubLendsAndReturnsTreesWithoutAllocating) {
  auto pine = MakeSprite("Pine"), fir = MakeSprite("Fir");
  Load([&](SceneBuilder& b) {
    AddHub(b);
    AddAnimator(b, {pine, fir}, {AddTemplate(b, "PineTemplate"), AddTemplate(b, "FirTemplate")});
    for (int i = 0; i < 96; ++i) {
      AddTree(b, "Tree" + std::to_string(i), i % 2 ? fir : pine, 3.75f * i + 1, 60.0f + i);
    }
  });
  auto turn = [&] {
    for (int frame = 0; frame < 120; ++frame) {
      clock->AddToMinuteAngle(3);
      StepFrames(1);
    }
  };
  turn();  // warm up: every slice seen once

  test::AllocationScope scope;
  turn();
  EXPECT_EQ(scope.count(), 0u);
  EXPECT_EQ(Lent(0) + Lent(1), 5 * 4);
}

}  // namespace
}  // namespace game::testing
