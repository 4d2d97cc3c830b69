#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "effects/lod/hub_segment_manager.h"
#include "effects/trees/face_center.h"
#include "effects/trees/tree_anim.h"
#include "effects/trees/tree_animator.h"
#include "effects/wind_and_force.h"
#include "engine/core/scene.h"
#include "engine/math/rect.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture2d.h"
#include "framework/clock/clock.h"
#include "scenes/support/scene_builder.h"
#include "tests/support/engine_test.h"

namespace game::testing {

inline std::shared_ptr<engine::Sprite> MakeSprite(const std::string& name) {
  auto sprite = engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4, name),
                                       engine::Rect(0, 0, 4, 4));
  sprite->name = name;
  return sprite;
}

// A hub rig built with the kit: a clock, a segment manager facing by it, and the tree
// animator with its groups and hidden templates.
class TreeSceneTest : public test::EngineTest {
 protected:
  void Load(std::function<void(SceneBuilder&)> build) {
    engine::SceneManager::ClearRegistry();
    engine::SceneManager::Register("Level1", [build = std::move(build)](engine::Scene&) {
      SceneBuilder b;
      build(b);
    });
    LoadSceneNow("Level1");
  }

  // "Hub/HubClock" and "Hub/Segments" facing by it (withManager false leaves it out).
  void AddHub(SceneBuilder& b, bool withManager = true) {
    hub = b.Object("Hub");
    clock = b.Object("HubClock", hub).Add<Clock>();
    if (withManager) {
      manager = b.Object("Segments", hub).Add<HubSegmentManager>();
      SCENE_LINK(b, manager, clock, "Hub/HubClock");
    }
    templates = b.Object("Templates", hub).Inactive();
    trees = b.Object("Trees", hub);
    dead = b.Object("Dead", hub);
  }

  // A template under the hidden holder: a FaceCenter root and `pieces` sprite pieces
  // stacked one unit apart, unchained.
  engine::GameObject* AddTemplate(SceneBuilder& b, const std::string& name, int pieces = 3) {
    SceneNode root = b.Object(name, templates);
    TreeAnim* anim = root.Add<TreeAnim>([](TreeAnim& t) {
      t.windMin = 5;
      t.windMax = 15;
      t.swayAmount = 4;
      t.randomAmount = 2;
    });
    anim->faceCenter = root.Add<FaceCenter>();
    for (int i = 0; i < pieces; ++i) {
      SceneNode piece =
          b.Object(name + "_Piece" + std::to_string(i), root).At({0, static_cast<float>(i), 0});
      piece.Add<engine::SpriteRenderer>();
      anim->pieces.emplace_back(piece->transform());
    }
    return root;
  }

  // The tree animator under "Hub", after the manager so it reads this frame's segment.
  TreeAnimator* AddAnimator(SceneBuilder& b, std::vector<std::shared_ptr<engine::Sprite>> types,
                            std::vector<engine::GameObject*> tmpls) {
    animator = b.Object("TreeAnimator", hub).Add<TreeAnimator>([&](TreeAnimator& a) {
      a.treeTypes = std::move(types);
      for (engine::GameObject* t : tmpls) a.templates.emplace_back(t);
      a.treeGroup = trees->transform();
      a.deadTrees = dead->transform();
    });
    return animator;
  }

  // A placed tree sprite at a bearing (degrees from +z, round +y) and distance.
  engine::GameObject* AddTree(SceneBuilder& b, const std::string& name,
                              std::shared_ptr<engine::Sprite> sprite, float bearing,
                              float distance = 100) {
    const engine::Vector3 pos = BearingPos(bearing, distance);
    SceneNode node = b.Object(name, trees).At(pos);
    node.Add<engine::SpriteRenderer>(
        [&](engine::SpriteRenderer& r) { r.sprite = std::move(sprite); });
    return node;
  }

  static engine::Vector3 BearingPos(float bearing, float distance) {
    const float rad = bearing * engine::Mathf::Deg2Rad;
    return {engine::Mathf::Sin(rad) * distance, 0, engine::Mathf::Cos(rad) * distance};
  }

  // How many pooled copies of a type are lent out.
  static int Lent(int type) {
    int n = 0;
    for (const auto& ref : TreeAnimator::treeAnims[static_cast<std::size_t>(type)]) {
      if (ref && ref->active) ++n;
    }
    return n;
  }

  engine::GameObject* hub = nullptr;
  engine::GameObject* templates = nullptr;
  engine::GameObject* trees = nullptr;
  engine::GameObject* dead = nullptr;
  Clock* clock = nullptr;
  HubSegmentManager* manager = nullptr;
  TreeAnimator* animator = nullptr;
};

}  // namespace game::testing
