/*
 * Lays out a hub's forest under one root, with positions worked out from a running index instead
 * of random draws. A single atlas supplies the sprites, and each tree kind gets its detail
 * sprites, a placed sprite and a hidden template. Trees, hills and bushes are built next, and
 * their parents go to the segment manager and the tree animator, which share the work of showing
 * them. The order matters: the animator's setup reads the segment manager, the tree types and the
 * templates, and the pool filler reads the animator, so each must exist by then.
 */
#include "scenes/pieces/hub_trees.h"

#include <cmath>

#include "effects/lod/hub_art_controll.h"
#include "effects/lod/hub_segment_manager.h"
#include "effects/lod/sprite_lod.h"
#include "effects/lod/sprite_lod_update.h"
#include "effects/sorting/sort_renderers.h"
#include "effects/sorting/sprite_sort_help.h"
#include "effects/trees/background_anim.h"
#include "effects/trees/face_center.h"
#include "effects/trees/foliage_sway.h"
#include "effects/trees/tree_anim.h"
#include "effects/trees/tree_animator.h"
#include "effects/trees/tree_pool_filler.h"
#include "effects/trees/tree_swapper.h"
#include "effects/wind_and_force.h"
#include "engine/core/transform.h"
#include "engine/math/color.h"
#include "engine/math/mathf.h"
#include "engine/math/rect.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture2d.h"
#include "framework/clock/clock.h"

namespace game {

using namespace engine;

namespace {

// Placed trees get 15 degrees per slice, which fills the circle only with 24 slices (24 * 15 =
// 360). If the count changes, that width must change with it.
constexpr int kSegments = HubSegmentManager::segmentCount;

// Low-discrepancy fractions: evenly spread, different for each hub, no generator.
float Spread(int k, int hub, float step) {
  // Keeps only the fraction, so the result lies from 0 up to 1 for the indices used here. For k =
  // 3, hub = 1 and step 0.618034 the sum is 1.991102 and the result about 0.991. Another hub
  // number shifts the whole sequence by 0.137 and wraps it round.
  const float v = static_cast<float>(k) * step + 0.137f * static_cast<float>(hub);
  return v - std::floor(v);
}

// Bearing 0 points along +z and 90 along +x, so a bearing of 90 at distance 10 gives about (10,
// height, 0).
Vector3 AtBearing(float bearingDeg, float distance, float height = 0) {
  const float rad = bearingDeg * Mathf::Deg2Rad;
  return {Mathf::Sin(rad) * distance, height, Mathf::Cos(rad) * distance};
}

// One atlas per hub; each sprite is one 16-pixel cell of it.
struct Atlas {
  std::shared_ptr<Texture2D> texture = std::make_shared<Texture2D>(256, 256, "HubTreesAtlas");
  int next = 0;
  std::shared_ptr<Sprite> Cell(const std::string& name) {
    // Cells fill rows of 16 in the order they are asked for: cell 16 is the first of the second
    // row, at x 0 and y 16. The texture has room for 256 cells and the builder takes 17: four for
    // each of three tree kinds, one dead tree, three for the hills and one bush.
    const int cell = next++;
    auto sprite = Sprite::Create(
        texture,
        Rect(static_cast<float>(cell % 16) * 16, static_cast<float>(cell / 16) * 16, 16, 16),
        {0.5f, 0}, 16);
    sprite->name = name;
    return sprite;
  }
  std::shared_ptr<SpriteLOD> Lod(const std::string& name) {
    auto lod = std::make_shared<SpriteLOD>();
    lod->A = Cell(name + "_A");
    lod->B = Cell(name + "_B");
    lod->C = Cell(name + "_C");
    return lod;
  }
};

// The number of stacked sprites and the wind and sway settings that BuildTree copies into a tree's
// TreeAnim. The remaining sway settings are the same for all kinds.
struct TreeKind {
  const char* name;
  int pieces;
  float windMin, windMax, swayAmount, swaySpeed, randomAmount;
};

constexpr TreeKind kKinds[] = {
    {"Pine", 4, 2, 9, 1.5f, 1.1f, 2},
    {"Fir", 3, 1.5f, 7, 1.2f, 0.9f, 1.5f},
    {"Birch", 5, 3, 12, 2.5f, 1.4f, 3},
};

// A tree of one kind: a facing root and its pieces stacked trunk to top, each sorted
// and at its level of detail when placed.
TreeAnim* BuildTree(SceneBuilder& b, const std::string& name, GameObject* parent,
                    const TreeKind& kind, const std::shared_ptr<SpriteLOD>& lod,
                    const Vector3& at) {
  SceneNode root = b.Object(name, parent).At(at);
  TreeAnim* tree = root.Add<TreeAnim>([&](TreeAnim& t) {
    t.windMin = kind.windMin;
    t.windMax = kind.windMax;
    t.windChangeSpeed = 0.4f;
    t.swayAmount = kind.swayAmount;
    t.swaySpeed = kind.swaySpeed;
    t.swayOffset = 0.6f;
    t.randomAmount = kind.randomAmount;
    t.randomSpeed = 0.8f;
    t.randomOffset = 0.35f;
  });
  tree->faceCenter = root.Add<FaceCenter>();
  for (int i = 0; i < kind.pieces; ++i) {
    // Pieces stand 0.9 units apart, so the four of a pine are at heights 0, 0.9, 1.8 and 2.7.
    SceneNode piece =
        b.Object(name + "_" + std::to_string(i), root).At({0, static_cast<float>(i) * 0.9f, 0});
    piece.Add<SpriteRenderer>([&](SpriteRenderer& r) { r.sprite = lod->A; });
    // The piece's index is its order offset, which gives the stacked sprites of one tree distinct
    // places in the sorting. The sort helpers, detail updaters and transforms are appended once
    // per piece, so the same index means the same piece in all three lists.
    tree->sortHelper.emplace_back(
        piece.Add<SpriteSortHelp>([i](SpriteSortHelp& s) { s.orderOffset = i; }));
    tree->spriteLods.emplace_back(
        piece.Add<SpriteLODUpdate>([&](SpriteLODUpdate& u) { u.lod = lod; }));
    tree->pieces.emplace_back(piece->transform());
  }
  return tree;
}

}  // namespace

HubTrees BuildHubTrees(SceneBuilder& b, GameObject* view, const HubTreesLayout& layout,
                       GameObject* parent) {
  HubTrees out;
  Atlas atlas;
  const int hub = layout.hub;
  SceneNode root = b.Object("HubTrees", parent);
  out.root = root;

  if (layout.sorter) {
    SceneNode min = b.Object("SortMin", root);
    SceneNode max = b.Object("SortMax", root).At({0, 0, 500});
    out.sorter = b.Object("Sorting", root).Add<SortRenderers>([&](SortRenderers& s) {
      s.min = min->transform();
      s.max = max->transform();
    });
  }

  out.wind = b.Object("Wind", root).Add<WindAndForce>([&](WindAndForce& w) {
    w.windDir = layout.windDir;
    w.turbulence = layout.turbulence;
  });
  SCENE_LINK(b, out.wind, clock, layout.clockPath);

  // Before the tree animator, so the trees follow this frame's facing.
  out.segments = b.Object("Segments", root).Add<HubSegmentManager>([&](HubSegmentManager& m) {
    m.contentTurns = layout.ringTurns;
  });
  SCENE_LINK(b, out.segments, clock, layout.clockPath);

  // Tree types and their templates, kept hidden: the pools copy them.
  std::vector<std::shared_ptr<SpriteLOD>> lods;
  SceneNode templates = b.Object("Templates", root).Inactive();
  std::vector<GameObject*> templateObjects;
  // The detail sets, placed sprites and templates are filled in step, so one index stands for one
  // kind in all three. The n % 3 further down relies on there being three kinds; a fourth would
  // get a template but never be placed.
  for (const TreeKind& kind : kKinds) {
    lods.push_back(atlas.Lod(kind.name));
    out.treeTypes.push_back(atlas.Cell(std::string(kind.name) + "_Placed"));
    templateObjects.push_back(
        BuildTree(b, std::string(kind.name) + "Template", templates, kind, lods.back(), {})
            ->gameObject());
  }

  // The placed trees: plain sprites that the animator replaces by pooled ones.
  SceneNode trees = b.Object("Trees", root);
  for (int s = 0; s < kSegments; ++s) {
    for (int k = 0; k < layout.treesPerSegment; ++k) {
      // The index runs on across slices, which keeps names unique and gives each tree its own
      // fractions.
      const int n = s * layout.treesPerSegment + k;
      // The fraction keeps a tree inside its own slice. With 16 trees per slice in hub 1, the
      // first tree of slice 1 has n = 16 and a fraction of about 0.026, so its bearing is about
      // 15.4 degrees, just past the slice's start at 15.
      const float bearing = 15.0f * (static_cast<float>(s) + Spread(n, hub, 0.618034f));
      const float distance = 60.0f + 260.0f * Spread(n, hub, 0.754878f);
      const auto& type = out.treeTypes[static_cast<std::size_t>(n % 3)];
      b.Object("Tree" + std::to_string(n), trees)
          .At(AtBearing(bearing, distance))
          .Add<SpriteRenderer>([&](SpriteRenderer& r) { r.sprite = type; });
      ++out.placedTrees;
    }
  }
  SceneNode dead = b.Object("DeadTrees", root);
  const auto deadSprite = atlas.Cell("DeadTree");
  for (int n = 0; n < kSegments * layout.deadTreesPerSegment; ++n) {
    // Unlike the placed trees, these are spread over the whole circle, so a single slice may hold
    // more or fewer than deadTreesPerSegment. The hills and bushes below are spread in the same
    // way.
    const float bearing = 360.0f * Spread(n, hub, 0.569840f);
    b.Object("Dead" + std::to_string(n), dead)
        .At(AtBearing(bearing, 320.0f + 100.0f * Spread(n, hub, 0.324718f)))
        .Add<SpriteRenderer>([&](SpriteRenderer& r) { r.sprite = deadSprite; });
    ++out.deadTrees;
  }

  // Hills (sprites, by level of detail, on the art control's hill material) and bushes
  // (objects) for the segment manager's slices.
  auto hillMaterial = std::make_shared<Material>(Shader::Find("Engine/Sprite"));
  hillMaterial->name = "Hills";
  const auto hillLod = atlas.Lod("Hill");
  SceneNode hills = b.Object("Hills", root);
  for (int n = 0; n < kSegments * layout.hillsPerSegment; ++n) {
    const float bearing = 360.0f * Spread(n, hub, 0.41421f);
    SceneNode hill = b.Object("Hill" + std::to_string(n), hills)
                         .At(AtBearing(bearing, 150.0f + 300.0f * Spread(n, hub, 0.2360f), -2));
    hill.Add<SpriteRenderer>([&](SpriteRenderer& r) {
      r.sprite = hillLod->A;
      // The hills share this one material object, which is also put in the art control's list
      // below, so a change made to it there reaches all of them.
      r.SetSharedMaterial(hillMaterial);
    });
    hill.Add<SpriteLODUpdate>([&](SpriteLODUpdate& u) { u.lod = hillLod; });
    ++out.sliceObjects;
  }
  const auto bushSprite = atlas.Cell("Bush");
  SceneNode props = b.Object("Props", root);
  for (int n = 0; n < kSegments * layout.propsPerSegment; ++n) {
    const float bearing = 360.0f * Spread(n, hub, 0.7071f);
    SceneNode bush = b.Object("Bush" + std::to_string(n), props)
                         .At(AtBearing(bearing, 40.0f + 100.0f * Spread(n, hub, 0.3090f)));
    bush.Add<SpriteRenderer>([&](SpriteRenderer& r) { r.sprite = bushSprite; });
    bush.Add<FaceCenter>();
    bush.Add<FoliageSway>([](FoliageSway& f) { f.range = 6; });
    ++out.sliceObjects;
  }
  // The segment manager gets the two parents, not the single objects: hills as sprites, bushes as
  // whole objects. With 24 slices and the default layout, sliceObjects is 96 hills plus 48 bushes,
  // 144 in all.
  out.segments->spriteGroups.emplace_back(hills->transform());
  out.segments->objectGroups.emplace_back(props->transform());

  // The horizon's trees sway all the time.
  SceneNode background = b.Object("Background", root);
  out.background = background.Add<BackgroundAnim>();
  for (int n = 0; n < layout.backgroundTrees; ++n) {
    const auto kind = static_cast<std::size_t>(n % 3);
    // The half step centres each tree in its share of the circle: eight trees stand at 22.5, 67.5
    // and so on up to 337.5 degrees. With no background trees the loop body never runs, so there
    // is no division by zero.
    const float bearing =
        360.0f * (static_cast<float>(n) + 0.5f) / static_cast<float>(layout.backgroundTrees);
    // Built directly as a complete tree, not taken from the pools, but with the same detail
    // sprites as the template of its kind.
    out.background->trees.emplace_back(BuildTree(b, "BackgroundTree" + std::to_string(n),
                                                 background, kKinds[kind], lods[kind],
                                                 AtBearing(bearing, 480)));
  }

  out.trees = b.Object("TreeAnimator", root).Add<TreeAnimator>([&](TreeAnimator& a) {
    a.treeTypes = out.treeTypes;
    // Templates are added in the order of treeTypes, so a placed sprite and the template that
    // stands in for it share an index.
    for (GameObject* t : templateObjects) a.templates.emplace_back(t);
    a.scaleAtDistance = true;
    a.distanceFactor = 0.004f;
    a.distancePow = 1.5f;
    a.scaleFront = true;
    a.frontFactor = 0.01f;
    a.frontPow = 2;
    a.treeGroup = trees->transform();
    a.deadTrees = dead->transform();
    a.segmentManager = out.segments;
    a.poolsAhead = true;
  });
  // A root of its own, awake while the hub is hidden: the pools are made a few copies a
  // frame from the scene's start instead of all in the frame that first shows the hub.
  b.Object("HubTreePools").Add<TreePoolFiller>([&](TreePoolFiller& f) {
    f.animator = engine::Ref<TreeAnimator>(out.trees);
  });
  out.swapper = b.Object("TreeSwapper", root).Add<TreeSwapper>([&](TreeSwapper& s) {
    s.treeSprites = out.treeTypes;
  });

  out.art = b.Object("Art", root).Add<HubArtControll>([&](HubArtControll& a) {
    a.nearFogMax = 20;
    a.nearFogMin = 60;
    a.farFogMin = 250;
    a.farFogMax = 480;
    a.fogColor = Color(0.62f, 0.66f, 0.72f, 1);
    a.skyTopColor = Color(0.28f, 0.36f, 0.55f, 1);
    a.skyBottomColor = Color(0.86f, 0.80f, 0.70f, 1);
    a.gradientSize = 0.6f;
    a.gradientOffset = 0.2f;
    a.mistColor = Color(0.9f, 0.92f, 0.95f, 1);
    a.mistSpeed = 0.05f;
    a.cloudSpeed = 0.02f;
    a.cloudIntensity = 0.6f;
    a.watercolorIntensity = 0.35f;
    a.whiteMaskPower = 2;
    a.whiteMaskMagnitude = 0.4f;
    a.materials = {hillMaterial};
    a.hillTextures = {atlas.texture};
    // Without a view the art control's swipeCam is left as it was.
    if (view) a.swipeCam = view->transform();
  });
  return out;
}

}  // namespace game
