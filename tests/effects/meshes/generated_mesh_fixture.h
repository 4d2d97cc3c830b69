#pragma once

#include <memory>
#include <string>
#include <vector>

#include "effects/meshes/spiral.h"
#include "engine/math/animation_curve.h"
#include "engine/math/bounds.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "tests/effects/meshes/mesh_fixture.h"
#include "tests/effects/sorting/sort_fixture.h"

namespace game::testing {

// Generated meshes in scenes built with the kit (the mist asks the sorter for its order).
class GeneratedMeshTest : public SortSceneTest {
 protected:
  // A spiral object with its mesh filter and renderer; `set` gives the scene values.
  template <typename Setter>
  static Spiral* AddSpiral(SceneBuilder& b, const std::string& name, engine::GameObject* parent,
                           Setter&& set) {
    SceneNode node = b.Object(name, parent);
    node.Add<engine::MeshFilter>();
    node.Add<engine::MeshRenderer>();
    return node.Add<Spiral>(std::forward<Setter>(set));
  }

  static void ExpectBounds(const engine::Mesh& mesh, const engine::Vector3& min,
                           const engine::Vector3& max) {
    ExpectNear(mesh.bounds().min(), min, 1e-4f);
    ExpectNear(mesh.bounds().max(), max, 1e-4f);
  }
};

}  // namespace game::testing
