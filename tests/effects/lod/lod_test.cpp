/*
 * Checks how distance from the hub's axis becomes a level of detail, and how that level picks
 * sprite A, B or C. A rule maker, here HubArtControll or RoomLOD, takes over when it is enabled.
 * Sprites take up the rule when they are enabled or when UpdateSprite is called, so the order of
 * activations in these tests matters.
 */
#include <gtest/gtest.h>

#include <memory>

#include "effects/lod/hub_art_controll.h"
#include "effects/lod/room_lod.h"
#include "effects/lod/sprite_lod.h"
#include "effects/lod/sprite_lod_update.h"
#include "engine/render/sprite_renderer.h"
#include "tests/effects/trees/tree_fixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

TEST(HubArtControllLevels, TheLevelTableByHorizontalDistance) {
  HubArtControll art;
  struct Case {
    Vector3 pos;
    int level;
  };
  // Level 0 covers 50 to 150 with both ends included; nearer than 50 is level 1 again, as is
  // anything past 150 up to and including 280, and beyond that is level 2. Height is left out of
  // the distance.
  for (const Case& c : {Case{{0, 0, 0}, 1}, Case{{49.9f, 0, 0}, 1}, Case{{50, 0, 0}, 0},
                        Case{{0, 90, 100}, 0}, Case{{0, 0, -150}, 0}, Case{{150.1f, 0, 0}, 1},
                        Case{{0, 0, 280}, 1}, Case{{280.1f, 0, 0}, 2}, Case{{0, -500, 1000}, 2}}) {
    EXPECT_EQ(art.GetLODLevel(c.pos), c.level) << c.pos.x << " " << c.pos.y << " " << c.pos.z;
  }
}

// A level-of-detail sprite 200 units out (level 1 in a hub) and the rule makers.
class LODTest : public TreeSceneTest {
 protected:
  void SetUp() override {
    TreeSceneTest::SetUp();
    lod = std::make_shared<SpriteLOD>();
    lod->A = MakeSprite("A");
    lod->B = MakeSprite("B");
    lod->C = MakeSprite("C");
  }
  engine::SpriteRenderer* AddLODSprite(SceneBuilder& b, const std::string& name, Vector3 at) {
    SceneNode node = b.Object(name).At(at);
    auto* renderer = node.Add<engine::SpriteRenderer>();
    node.Add<SpriteLODUpdate>([&](SpriteLODUpdate& u) { u.lod = lod; });
    return renderer;
  }
  std::shared_ptr<SpriteLOD> lod;
};

TEST_F(LODTest, TheLastEnabledRuleWinsAndNoRuleShowsA) {
  engine::SpriteRenderer* far = nullptr;
  engine::SpriteRenderer* near = nullptr;
  HubArtControll* art = nullptr;
  RoomLOD* room = nullptr;
  Load([&](SceneBuilder& b) {
    far = AddLODSprite(b, "Far", {0, 0, 200});
    // Both rule makers start inactive, so the sprites are enabled while no rule is in force.
    art = b.Object("Art").Inactive().Add<HubArtControll>();
    room = b.Object("Room").Inactive().Add<RoomLOD>();
    near = AddLODSprite(b, "Near", {0, 0, 100});
  });
  EXPECT_EQ(far->sprite, lod->A) << "no rule";
  EXPECT_EQ(SpriteLOD::GetLODLevel({0, 0, 1000}), 0);

  art->gameObject()->SetActive(true);
  // The sprites were enabled before the rule, so each is switched off and on to take it up. At 200
  // the level is 1 and shows B; at 100 it is 0 and shows A.
  near->gameObject()->SetActive(false);
  near->gameObject()->SetActive(true);
  far->gameObject()->SetActive(false);
  far->gameObject()->SetActive(true);
  EXPECT_EQ(far->sprite, lod->B);
  EXPECT_EQ(near->sprite, lod->A);

  room->gameObject()->SetActive(true);
  // Only the far sprite is updated, which leaves the near one to show that a new rule does not
  // reach sprites by itself.
  far->GetComponent<SpriteLODUpdate>()->UpdateSprite();
  EXPECT_EQ(far->sprite, lod->C) << "inside rooms every sprite shows C";
  EXPECT_EQ(near->sprite, lod->A) << "until it is updated";

  engine::Destroy(room->gameObject());
  StepFrames(1);
  near->GetComponent<SpriteLODUpdate>()->UpdateSprite();
  EXPECT_EQ(near->sprite, lod->A) << "a rule that is gone counts as none";
}

TEST_F(LODTest, WithoutAssetOrRendererTheSpriteIsLeftAlone) {
  engine::SpriteRenderer* plain = nullptr;
  SpriteLODUpdate* bare = nullptr;
  auto mine = MakeSprite("Mine");
  Load([&](SceneBuilder& b) {
    // With this rule active, a sprite at 200 would change to B if it had an asset, so keeping its
    // own sprite means something.
    b.Object("Art").Add<HubArtControll>();
    SceneNode node = b.Object("Plain").At({0, 0, 200});
    plain = node.Add<engine::SpriteRenderer>([&](engine::SpriteRenderer& r) { r.sprite = mine; });
    node.Add<SpriteLODUpdate>();
    bare = b.Object("Bare").Add<SpriteLODUpdate>([&](SpriteLODUpdate& u) { u.lod = lod; });
  });
  bare->UpdateSprite();
  EXPECT_EQ(plain->sprite, mine);
  EXPECT_EQ(LogCount("SpriteLODUpdate on Bare: no sprite renderer to update"), 1u);
}

}  // namespace
}  // namespace game::testing
