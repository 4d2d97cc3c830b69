#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/vector3.h"

namespace engine {
class Mesh;
class Transform;
}  // namespace engine

namespace game {

// Squashes and shears the meshes below its object into a flat stage set: in this
// object's local space x' = scale.x x, y' = scale.y y + skew z, z' = scale.z z. Objects
// that are not deformed meshes are pinned onto the picture with ToFlatPos.
//
// The child list, the vertex copies and all four matrices are taken when the component
// is created; later changes of scale, skew or of this object's pose are not followed.
// A child is rewritten late in every frame its transform's changed flag is up; the flag
// is left as it is, so it stays rewritten until other code lowers it.
class MeshMatrix : public engine::Component {
 public:
  static constexpr const char* kKeepShapeTag = "Finish";  // children that keep their shape

  std::vector<engine::Ref<engine::Transform>> meshTransform;
  std::vector<std::shared_ptr<engine::Mesh>> meshes;          // the children's own copies
  std::vector<std::vector<engine::Vector3>> defaultVertices;  // as created, child space
  std::vector<std::vector<engine::Vector3>> warpVertices;
  engine::Vector3 scale{1, 1, 1};
  float skew = 0;  // height gained per unit of depth

  engine::Matrix4x4 deform = engine::Matrix4x4::identity;
  engine::Matrix4x4 inverseDeform = engine::Matrix4x4::identity;
  engine::Matrix4x4 toDeformLocal = engine::Matrix4x4::identity;
  engine::Matrix4x4 fromDeformLocal = engine::Matrix4x4::identity;

  // A world point moved as the meshes are.
  engine::Vector3 ToFlatPos(const engine::Vector3& pos) const;
  // A point of the deformed picture carried back to the undeformed world.
  engine::Vector3 ToWorldPos(const engine::Vector3& pos) const;

  void Awake() override;
  void LateUpdate() override;
};

}  // namespace game
