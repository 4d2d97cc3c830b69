/*
 * Exercises the pools that replace placed tree sprites with animated copies, and the switches that
 * hide them. The hub is cut into 24 slices of 15 degrees; the clock's minute angle decides which
 * are in view, and those segments borrow copies from TreeAnimator's per-type pools and give them
 * back on leaving. The tests change the clock, a flag or a setting, usually step a frame so the
 * change takes effect, then count copies with Lent or read a segment's lists. Pools and hide flags
 * are static, so they are reached without going through a scene object.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "effects/trees/toggle_hub_items.h"
#include "effects/trees/tree_animator.h"
#include "effects/trees/tree_pool_filler.h"
#include "engine/core/transform.h"
#include "engine/platform/application.h"
#include "engine/platform/player_prefs.h"
#include "tests/effects/trees/tree_fixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

// The lent copies of a segment by template name, in lending order.
std::vector<std::string> LentNames(int segment) {
  std::vector<std::string> names;
  for (const auto& ref : TreeAnimator::Inst()->segments[static_cast<std::size_t>(segment)].anims) {
    // A reference whose tree is gone still gets an entry, so the list keeps its length and order.
    names.push_back(ref ? ref->gameObject()->name() : "(dead)");
  }
  return names;
}

TEST_F(TreeSceneTest, PoolsAreIndexedByTreeTypeSoAnEmptyTemplateShiftsNothing) {
  auto pine = MakeSprite("Pine"), birch = MakeSprite("Birch"), fir = MakeSprite("Fir");
  engine::GameObject* birchTree = nullptr;
  Load([&](SceneBuilder& b) {
    AddHub(b);
    engine::GameObject* pineT = AddTemplate(b, "PineTemplate");
    engine::GameObject* firT = AddTemplate(b, "FirTemplate");
    AddAnimator(b, {pine, birch, fir}, {pineT, nullptr, firT});
    // Placed in the reverse of the type order and all inside slice 0, so the names below show that
    // lending follows placement, not type.
    AddTree(b, "Fir01", fir, 5);
    birchTree = AddTree(b, "Birch01", birch, 6);
    AddTree(b, "Pine01", pine, 7);
  });
  StepFrames(1);

  ASSERT_EQ(TreeAnimator::treeAnims.size(), 3u);
  // One borrowed tree is enough to show the whole pool of 100, as nothing here asks for pools made
  // ahead.
  EXPECT_EQ(TreeAnimator::treeAnims[0].size(), 100u);
  EXPECT_TRUE(TreeAnimator::treeAnims[1].empty()) << "the birch has no template";
  EXPECT_EQ(TreeAnimator::treeAnims[2].size(), 100u);
  EXPECT_EQ(LentNames(0), (std::vector<std::string>{"FirTemplate(Clone)", "PineTemplate(Clone)"}));
  EXPECT_TRUE(birchTree->activeSelf()) << "a tree of a type without template stays a sprite";
  // An empty pool and an index on either side of the range give null alike, so a caller has one
  // case to handle.
  EXPECT_EQ(TreeAnimator::GetTreeAnim(1), nullptr);
  EXPECT_EQ(TreeAnimator::GetTreeAnim(3), nullptr);
  EXPECT_EQ(TreeAnimator::GetTreeAnim(-1), nullptr);
}

// Pools made ahead: a hub hidden at the scene's start gets them a few copies a frame, so
// the frame that first shows it copies nothing; a hub shown at once copies only what its
// segments borrow, and the rest follows a few a frame.
TEST_F(TreeSceneTest, PoolsMadeAheadComeAFewCopiesAFrame) {
  auto pine = MakeSprite("Pine"), fir = MakeSprite("Fir");
  auto made = [] {
    std::size_t n = 0;
    for (const auto& pool : TreeAnimator::treeAnims) n += pool.size();
    return n;
  };
  // Counts the slices in view for the current segment; with one tree in the middle of each slice
  // this is also the number of trees that should be lent.
  auto InView = [this] {
    int n = 0;
    for (int id = 0; id < HubSegmentManager::segmentCount; ++id)
      n += HubSegmentManager::IsVisible(id, manager->currentSegment) ? 1 : 0;
    return n;
  };
  for (const bool hidden : {true, false}) {
    SCOPED_TRACE(hidden ? "hidden at the start" : "shown at the start");
    TreePoolFiller* filler = nullptr;
    // Each pass loads a fresh scene, so hub, manager and animator are new objects and nothing may
    // be kept from the previous pass.
    Load([&](SceneBuilder& b) {
      AddHub(b);
      if (hidden) hub->SetActive(false);
      TreeAnimator* a = AddAnimator(
          b, {pine, fir}, {AddTemplate(b, "PineTemplate"), AddTemplate(b, "FirTemplate")});
      a->poolsAhead = true;
      for (int i = 0; i < 24; ++i)
        AddTree(b, "Tree" + std::to_string(i), i % 2 ? fir : pine, 15.0f * i + 7.5f);
      filler = b.Object("Pools").Add<TreePoolFiller>([&](TreePoolFiller& f) {
        f.animator = engine::Ref<TreeAnimator>(a);
        // Two pools of 100 at 30 a frame need seven frames: six make 180 and the seventh only the
        // last 20.
        f.copiesPerFrame = 30;
      });
    });
    if (hidden) {
      StepFrames(1);
      EXPECT_EQ(made(), 30u);
      EXPECT_FALSE(animator->setup) << "the hub has not started";
      StepFrames(6);
      EXPECT_EQ(made(), 200u);
      EXPECT_FALSE(filler->enabled()) << "done, it stops";
      // Copies are objects of the scene, so an unchanged count across the hub's first frame proves
      // that none was made. The reference to the first fir copy also shows that the pool was
      // reused and not rebuilt.
      const std::size_t objects = engine::SceneManager::GetActiveScene()->objectCount();
      const engine::Ref<TreeAnim> first = TreeAnimator::treeAnims[1].front();
      hub->SetActive(true);
      StepFrames(1);
      EXPECT_EQ(engine::SceneManager::GetActiveScene()->objectCount(), objects)
          << "showing the hub copies nothing";
      EXPECT_EQ(TreeAnimator::treeAnims[1].front(), first);
    } else {
      EXPECT_TRUE(animator->setup);
      EXPECT_EQ(made(), 0u) << "the start copies nothing ahead";
      StepFrames(1);
      EXPECT_EQ(Lent(0) + Lent(1), InView()) << "one tree a slice in view";
      // An upper bound, because a borrowed copy may be one the filler has already made. Only trees
      // whose pool is still short add to its 30.
      EXPECT_LE(made(), 30u + static_cast<std::size_t>(InView()))
          << "the filler's copies and the firs they lack";
      // With the frame above this makes eight, one more than the seven that 200 copies need at 30
      // each.
      StepFrames(7);
      EXPECT_EQ(made(), 200u);
    }
    EXPECT_EQ(Lent(0) + Lent(1), InView());
    EXPECT_EQ(TreeAnimator::treeAnims[0].size(), 100u);
    for (const auto& pool : TreeAnimator::treeAnims) {
      for (const auto& tree : pool) {
        ASSERT_TRUE(tree);
        EXPECT_EQ(tree->transform()->parent(), animator->transform());
        // The template has three pieces and each needs one angle.
        EXPECT_EQ(tree->angles.size(), 3u) << "each copy set up once";
      }
    }
  }
}

// What a hub's start leaves sorted: per segment its trees (type and place), per slice
// its objects, and which placed trees stay switched on.
struct Sorted {
  // Runs parallel to places: entry k of a segment's types belongs to entry k of its positions, so
  // comparing both also compares the order.
  std::vector<std::vector<int>> types;
  std::vector<std::vector<Vector3>> places;
  std::vector<std::size_t> slices;
  // In the order the trees were placed, one flag for each.
  std::vector<bool> placedOn;
  int lent = 0;
};

TEST_F(TreeSceneTest, SegmentsSortedWhileTheHubIsHiddenAreTheOnesItsStartWouldSort) {
  const auto pine = MakeSprite("Pine");
  const auto fir = MakeSprite("Fir");
  std::vector<Sorted> runs;
  // The run without the filler comes first and serves as the reference in runs[0]; the second must
  // match it exactly.
  for (const bool ahead : {false, true}) {
    SCOPED_TRACE(ahead ? "sorted while hidden" : "sorted by the start");
    std::vector<engine::GameObject*> placed;
    Load([&](SceneBuilder& b) {
      AddHub(b);
      hub->SetActive(false);
      SceneNode hills = b.Object("Hills", hub);
      for (int i = 0; i < 6; ++i) {
        b.Object("Hill" + std::to_string(i), hills)
            .At(BearingPos(60.0f * i + 5, 200))
            .Add<engine::SpriteRenderer>();
      }
      manager->spriteGroups.emplace_back(hills->transform());
      TreeAnimator* a = AddAnimator(
          b, {pine, fir}, {AddTemplate(b, "PineTemplate"), AddTemplate(b, "FirTemplate")});
      // Set in both runs, so the filler object is the only difference between them.
      a->poolsAhead = true;
      a->segmentManager = engine::Ref<HubSegmentManager>(manager);
      for (int i = 0; i < 30; ++i) {
        // Bearings run from 3 to 351 degrees and the distance grows by 7 each time, so no two
        // trees share a place and a swapped pair would show up.
        placed.push_back(AddTree(b, "Tree" + std::to_string(i), i % 2 ? fir : pine, 12.0f * i + 3,
                                 60.0f + 7.0f * i));
      }
      placed[4]->SetActive(false);  // switched off: never lent
      if (ahead) {
        b.Object("Pools").Add<TreePoolFiller>(
            [&](TreePoolFiller& f) { f.animator = engine::Ref<TreeAnimator>(a); });
      }
    });
    StepFrames(1);
    EXPECT_FALSE(animator->setup);
    // One hidden frame separates the runs: the filler has sorted by now, while the reference waits
    // for the hub to start.
    EXPECT_EQ(animator->segments.empty(), !ahead) << "sorted ahead only by the filler";
    // activeSelf reads the tree's own flag, which the hidden hub above it does not change.
    EXPECT_EQ(placed[0]->activeSelf(), !ahead) << "switched off while hidden";
    hub->SetActive(true);
    StepFrames(1);
    ASSERT_TRUE(animator->setup);
    Sorted run;
    for (const auto& segment : animator->segments) {
      run.types.push_back(segment.treeTypes);
      run.places.push_back(segment.treePositions);
    }
    for (const auto& slice : manager->segments) run.slices.push_back(slice.size());
    for (engine::GameObject* tree : placed) run.placedOn.push_back(tree->activeSelf());
    run.lent = Lent(0) + Lent(1);
    runs.push_back(std::move(run));
  }
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[1].types, runs[0].types);
  EXPECT_EQ(runs[1].places, runs[0].places);
  EXPECT_EQ(runs[1].slices, runs[0].slices);
  EXPECT_EQ(runs[1].placedOn, runs[0].placedOn);
  EXPECT_EQ(runs[1].lent, runs[0].lent);
  EXPECT_GT(runs[0].lent, 0);
  int sorted = 0;
  for (const auto& types : runs[0].types) sorted += static_cast<int>(types.size());
  // Of 30 trees, only placed[4] is left out.
  EXPECT_EQ(sorted, 29) << "every placed tree but the one switched off";
  // The 29 sorted trees were switched off in favour of the pool and placed[4] was off from the
  // outset, so none remains on.
  EXPECT_EQ(std::count(runs[0].placedOn.begin(), runs[0].placedOn.end(), true), 0);
}

TEST_F(TreeSceneTest, SegmentsBorrowTreesAsTheyComeIntoViewAndReturnThemAsTheyLeave) {
  auto pine = MakeSprite("Pine");
  std::vector<engine::GameObject*> placed;
  Load([&](SceneBuilder& b) {
    AddHub(b);
    AddAnimator(b, {pine}, {AddTemplate(b, "PineTemplate")});
    // One tree in the middle of each slice.
    for (int i = 0; i < 24; ++i)
      placed.push_back(AddTree(b, "Pine" + std::to_string(i), pine, 15.0f * i + 7.5f));
  });
  for (engine::GameObject* tree : placed)
    EXPECT_FALSE(tree->activeSelf()) << "replaced by the pool";
  ASSERT_EQ(animator->segments.size(), 24u);
  // Room for a full pool is reserved up front, so a segment can take up to 100 copies without its
  // list being reallocated.
  for (const auto& segment : animator->segments) EXPECT_GE(segment.anims.capacity(), 100u);

  struct Case {
    float angle;
    std::vector<int> shown;
  };
  // The view is the current slice and two on either side, wrapping at 24. An angle of 90 gives
  // slice 6 and so 4 to 8; 359 gives slice 23 and so 21 to 1. The last case lies just short of
  // twelve full turns (12 * 360 = 4320) and must reduce to slice 23 as well.
  for (const Case& c : {Case{0, {22, 23, 0, 1, 2}}, Case{90, {4, 5, 6, 7, 8}},
                        Case{359, {21, 22, 23, 0, 1}}, Case{4320 - 0.001f, {21, 22, 23, 0, 1}}}) {
    clock->minuteAngle = c.angle;
    StepFrames(1);
    // Still five after each jump, so the segments that left the view gave their copies back.
    EXPECT_EQ(Lent(0), 5) << c.angle;
    for (int id = 0; id < 24; ++id) {
      const auto& segment = animator->segments[static_cast<std::size_t>(id)];
      const bool shown = std::find(c.shown.begin(), c.shown.end(), id) != c.shown.end();
      EXPECT_EQ(segment.active, shown) << "angle " << c.angle << " segment " << id;
      ASSERT_EQ(segment.anims.size(), shown ? 1u : 0u) << "angle " << c.angle << " segment " << id;
      if (shown) {
        const Vector3 at = segment.anims[0]->transform()->position();
        // The copy must stand where the placed sprite stood, which shows that a reused copy is
        // moved for its new segment.
        EXPECT_LT((at - placed[static_cast<std::size_t>(id)]->transform()->position()).magnitude(),
                  1e-3f);
      }
    }
  }
  int parked = 0;
  for (const auto& ref : TreeAnimator::treeAnims[0]) {
    if (!ref->active && ref->transform()->position() == TreeAnim::kParked) ++parked;
  }
  // The other five of the 100 are lent; a returned copy must be both inactive and back at the
  // parking place.
  EXPECT_EQ(parked, 95);
}

TEST_F(TreeSceneTest, AnExhaustedPoolStopsTheSegmentAtThatTree) {
  auto pine = MakeSprite("Pine"), fir = MakeSprite("Fir"), stray = MakeSprite("Stray");
  Load([&](SceneBuilder& b) {
    AddHub(b);
    AddAnimator(b, {pine, fir},
                {AddTemplate(b, "PineTemplate", 1), AddTemplate(b, "FirTemplate", 1)});
    AddTree(b, "Fir00", fir, 2);
    // 101 pines (one a stray sprite, counted as type 0), then a fir: the 101st pine finds
    // the pool empty and the fir after it is not lent either.
    for (int i = 0; i < 101; ++i)
      AddTree(b, "Pine" + std::to_string(i), i == 50 ? stray : pine, 3, 60.0f + i);
    AddTree(b, "Fir01", fir, 4);
  });
  StepFrames(1);
  // The first fir was lent before the pines ran out. The second stays unlent although its own pool
  // still has 99 copies.
  EXPECT_EQ(Lent(0), 100);
  EXPECT_EQ(Lent(1), 1);
  // Sorting keeps all 1 + 101 + 1 trees; only lending stops short, at 1 fir and 100 pines.
  EXPECT_EQ(animator->segments[0].treePositions.size(), 103u);
  EXPECT_EQ(animator->segments[0].anims.size(), 101u);
}

TEST_F(TreeSceneTest, HidingParksEveryTreeAndShowingLendsThemAgainAtTheNextLateUpdate) {
  auto pine = MakeSprite("Pine");
  Load([&](SceneBuilder& b) {
    AddHub(b);
    AddAnimator(b, {pine}, {AddTemplate(b, "PineTemplate")});
    for (int i = 0; i < 24; ++i) AddTree(b, "Pine" + std::to_string(i), pine, 15.0f * i + 7.5f);
  });
  StepFrames(1);
  ASSERT_EQ(Lent(0), 5);
  // Hiding takes effect inside the call, with no frame stepped, whereas showing only lifts the
  // flag and leaves the lending to the next frame.
  TreeAnimator::HideShowAll(true);
  EXPECT_EQ(Lent(0), 0) << "hidden at once";
  StepFrames(2);
  EXPECT_EQ(Lent(0), 0) << "and kept hidden";
  TreeAnimator::HideShowAll(false);
  EXPECT_EQ(Lent(0), 0) << "showing waits for the late update";
  StepFrames(1);
  EXPECT_EQ(Lent(0), 5);

  // Checked without a frame, because a disabled animator gets no further update in which to return
  // its trees.
  animator->SetEnabled(false);
  EXPECT_EQ(Lent(0), 0) << "a disabled animator gives every tree back";
}

TEST_F(TreeSceneTest, DeadTreesAndLentTreesAreScaledByTheirDistance) {
  auto pine = MakeSprite("Pine");
  engine::GameObject* deadTree = nullptr;
  Load([&](SceneBuilder& b) {
    AddHub(b);
    AddAnimator(b, {pine}, {AddTemplate(b, "PineTemplate")});
    // Set while the scene is built, so the first frame already scales by them.
    animator->scaleAtDistance = true;
    animator->distanceFactor = 0.01f;
    animator->distancePow = 2;
    AddTree(b, "Pine", pine, 0, 200);
    deadTree =
        b.Object("DeadTree", dead).At({0, 5, 300}).Add<engine::SpriteRenderer>()->gameObject();
  });
  StepFrames(1);
  // 300 * 0.01 = 3, squared 9, on top of a dead tree's base of 1. The tree's height of 5 does not
  // count as distance.
  EXPECT_NEAR(deadTree->transform()->localScale().x, 9.0f + 1.0f, 1e-4f);
  // At distance 200 the extra is 2 squared, added to a lent tree's base of 3.
  EXPECT_NEAR(animator->segments[0].anims[0]->transform()->localScale().x, 4.0f + 3.0f, 1e-4f);

  animator->distancePow = 1;
  // The view has not changed, so the lent trees are already in place; forcing the update makes
  // them take the new power without a frame.
  animator->TreeUpdate(true);
  EXPECT_NEAR(deadTree->transform()->localScale().x, 3.0f + 1.0f, 1e-4f);
  EXPECT_NEAR(animator->segments[0].anims[0]->transform()->localScale().x, 2.0f + 3.0f, 1e-4f)
      << "a forced update places the lent trees again";
}

TEST(TreeAnimatorScale, ExtraScaleByDistanceFromTheAxis) {
  struct Case {
    bool atDistance, front;
    float distancePow, frontPow;
    Vector3 pos;
    float expected;
  };
  // A bare animator without a scene is enough, because the scale depends only on its settings and
  // the position passed in.
  TreeAnimator a;
  a.distanceFactor = 0.1f;
  a.frontFactor = 0.01f;
  for (const Case& c : {
           Case{false, false, 1, 1, {30, 7, 40}, 0},
           Case{true, false, 2, 1, {30, 7, 40}, 25},        // (50 * 0.1)^2, height ignored
           Case{true, false, 20, 1, {30, 0, 40}, 9765625},  // the power is clamped to 10: 5^10
           Case{false, true, 1, 2, {30, 0, 40}, 0.25f},     // (1 - 0.5)^2
           Case{false, true, 1, 1, {300, 0, 400}, 0},       // beyond the front: clamped to 0
           Case{true, true, 1, 1, {30, 0, 40}, 5.5f},
       }) {
    // The two parts add up when both are on: 50 * 0.1 = 5 and 1 - 50 * 0.01 = 0.5 give 5.5. With
    // both off the extra is 0.
    a.scaleAtDistance = c.atDistance;
    a.scaleFront = c.front;
    a.distancePow = c.distancePow;
    a.frontPow = c.frontPow;
    // The tolerance grows with the result, since 5^10 cannot be held to the absolute margin that
    // suits values near 0.
    EXPECT_NEAR(a.GetExtraScale(c.pos), c.expected, c.expected * 1e-5f + 1e-4f);
  }
}

TEST_F(TreeSceneTest, BadContentWarnsOnceNamingTheAnimatorAndKeepsGoing) {
  auto pine = MakeSprite("Pine"), fir = MakeSprite("Fir");
  Load([&](SceneBuilder& b) {
    AddHub(b, false);
    engine::GameObject* bare = b.Object("BareTemplate", templates);  // no TreeAnim
    // Three types against two templates: type 0 is good, type 1 has a template without a TreeAnim,
    // and type 2 has no entry at all.
    AddAnimator(b, {pine, fir, MakeSprite("Oak")}, {AddTemplate(b, "PineTemplate"), bare});
    AddTree(b, "Pine", pine, 0);
    AddTree(b, "Fir", fir, 1);
  });
  // Several frames, so a warning repeated on each update would raise the counts above 1.
  StepFrames(3);
  EXPECT_EQ(
      LogCount(
          "TreeAnimator on TreeAnimator: template BareTemplate of tree type 1 has no TreeAnim"),
      1u);
  EXPECT_EQ(LogCount("TreeAnimator on TreeAnimator: no template for tree types 2"), 1u);
  EXPECT_EQ(LogCount("TreeAnimator on TreeAnimator: no HubSegmentManager in the scene"), 1u);
  // The bad types do not stop the good one: the pine at bearing 0 is lent, since the view falls
  // back to that direction.
  EXPECT_EQ(Lent(0), 1) << "without a manager the trees face 0 degrees";
}

TEST_F(TreeSceneTest, TheDeveloperToggleHidesTheHubAndTwoTogglesRestoreIt) {
  auto pine = MakeSprite("Pine");
  ToggleHubItems* toggle = nullptr;
  engine::GameObject* hill = nullptr;
  engine::Application::SetIsEditor(true);
  Load([&](SceneBuilder& b) {
    AddHub(b);
    AddAnimator(b, {pine}, {AddTemplate(b, "PineTemplate")});
    AddTree(b, "Pine", pine, 0);
    SceneNode hills = b.Object("Hills", hub);
    hill = b.Object("Hill", hills).At({0, 0, 50}).Add<engine::SpriteRenderer>()->gameObject();
    manager->spriteGroups.emplace_back(hills->transform());
    toggle = b.Object("Toggle").Add<ToggleHubItems>();
  });
  StepFrames(1);
  ASSERT_TRUE(hill->activeSelf());
  ASSERT_EQ(Lent(0), 1);

  toggle->Toggle();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Editor_HubItems"), 1);
  // The trees go back within the call, while the hill keeps its state until a frame has run.
  EXPECT_EQ(Lent(0), 0);
  StepFrames(1);
  EXPECT_FALSE(hill->activeSelf()) << "the slices go at the next frame";

  toggle->Toggle();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Editor_HubItems"), 0);
  StepFrames(1);
  EXPECT_TRUE(hill->activeSelf());
  EXPECT_EQ(Lent(0), 1);
}

TEST_F(TreeSceneTest, TheEditorPreferenceStartsTheHubHidden) {
  engine::Application::SetIsEditor(true);
  // Written before loading, because the toggle reads the preference as the scene loads; no frame
  // is stepped before the checks.
  engine::PlayerPrefs::SetInt("Editor_HubItems", 1);
  Load([&](SceneBuilder& b) { b.Object("Toggle").Add<ToggleHubItems>(); });
  EXPECT_FALSE(ToggleHubItems::show);
  EXPECT_TRUE(TreeAnimator::hide);

  // The preference is still 1 here, so only the editor flag differs. Both flags are static and
  // were left hidden by the first load, so the second has to set them back.
  engine::Application::SetIsEditor(false);
  Load([&](SceneBuilder& b) { b.Object("Toggle").Add<ToggleHubItems>(); });
  EXPECT_TRUE(ToggleHubItems::show) << "outside the editor the preference is not read";
  EXPECT_FALSE(TreeAnimator::hide);
}

}  // namespace
}  // namespace game::testing
