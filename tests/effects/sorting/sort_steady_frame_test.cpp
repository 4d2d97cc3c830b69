#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "tests/effects/sorting/sort_fixture.h"
#include "tests/support/counting_allocator.h"

namespace game::testing {
namespace {

// A hub of 200 updating sprites on a turning, off-centre ring: every frame each one's
// order is computed again from its new place.
TEST_F(SortSceneTest, SteadyFrameOfA200SpriteHubAllocatesNothing) {
  constexpr int kSprites = 200;
  engine::GameObject* ring = nullptr;
  std::vector<engine::SpriteRenderer*> sprites;
  Load([&](SceneBuilder& b) {
    SceneNode hub = b.Object("Hub");
    AddSorter(b, hub, kWide, true);
    AddManager(b, Room::Name::_01_Hub);
    ring = b.Object("Ring", hub).At({300, 0, 0});
    for (int i = 0; i < kSprites; ++i) {
      const float f = static_cast<float>(i);
      engine::SpriteRenderer* sprite =
          AddSprite(b, "Sprite" + std::to_string(i), ring, {2 * f, 0.5f * f, -f});
      sprite->gameObject()->AddComponent<SpriteSortHelp>()->update = true;
      sprites.push_back(sprite);
    }
  });
  StepFrames(5);  // warm up
  const int before = sprites.back()->sortingOrder();

  test::AllocationScope scope;
  for (int frame = 0; frame < 64; ++frame) {
    ring->transform()->SetLocalEulerAngles({0, 3.0f * static_cast<float>(frame), 0});
    StepFrames(1);
  }
  EXPECT_EQ(scope.count(), 0u);
  EXPECT_NE(sprites.back()->sortingOrder(), before) << "the orders did follow the ring";
}

}  // namespace
}  // namespace game::testing
