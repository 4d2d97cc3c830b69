/*
 * Sets up the scene that the mesh deformer tests share: a parent away from the origin and turned,
 * children that all start on one mesh, and sample points for checking point mappings. A test adds
 * its children first, then puts a deformer on the parent, and activates the parent last, because
 * the deformer looks for children as it wakes.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "tests/support/engine_test.h"

namespace game::testing {

// A stage set: a turned, moved parent with mesh children that share one mesh asset.
class StageSetTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    asset = std::make_shared<engine::Mesh>("Box");
    asset->SetVertices(kCorners);
    set = Make("Set");
    set->SetActive(false);  // the scene's values are in place before the deformer wakes
    set->transform()->SetPosition({1, 2, 3});
    set->transform()->SetRotation(engine::Quaternion::Euler(0, 30, 0));
  }

  // Without a parent argument the child goes under set. Since each child starts on asset,
  // comparing MeshOf(child) with asset tells whether a deformer gave it a mesh of its own.
  engine::GameObject* MeshChild(const std::string& name, engine::Vector3 localPos,
                                engine::GameObject* parent = nullptr) {
    engine::GameObject* go = Make(name, parent ? parent : set);
    go->transform()->SetLocalPosition(localPos);
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(asset);
    go->AddComponent<engine::MeshRenderer>();
    return go;
  }
  // The filter is dereferenced at once, so go must carry a MeshFilter.
  static std::shared_ptr<engine::Mesh> MeshOf(engine::GameObject* go) {
    return go->GetComponent<engine::MeshFilter>()->sharedMesh();
  }

  // The bottom edge lies at z -0.5 and the top edge at z 0.5, so a shear by depth moves the two
  // edges by different amounts.
  static inline const std::vector<engine::Vector3> kCorners{
      {-0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, {-0.5f, 0.5f, 0.5f}};
  // Points around the set, for the point mappings.
  static inline const std::vector<engine::Vector3> kProbes{
      {0, 0, 0}, {1, 2, 3}, {-4, 0.5f, 7}, {10, -3, -2}, {0.25f, 0.125f, -9}};

  std::shared_ptr<engine::Mesh> asset;
  engine::GameObject* set = nullptr;
};

// The tolerance applies to each axis separately, not to the distance between the points.
inline void ExpectNear(const engine::Vector3& a, const engine::Vector3& b, float tolerance) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

}  // namespace game::testing
