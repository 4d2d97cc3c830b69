#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {
class Mesh;
class Transform;
}  // namespace engine

namespace game {

// The live cousin of MeshMatrix: squashes and shears the meshes below its object late in
// every frame, following its settings and every pose as they change. Suits small meshes.
// The children are the mesh renderers that were active when it was created.
class MeshFlattener : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Transform>> meshTransform;
  std::vector<std::shared_ptr<engine::Mesh>> meshes;          // the children's own copies
  std::vector<std::vector<engine::Vector3>> defaultVertices;  // as created, child space
  std::vector<std::vector<engine::Vector3>> warpVertices;
  // As last seen, refreshed every frame.
  std::vector<engine::Quaternion> checkRots;
  std::vector<engine::Vector3> checkPos;
  engine::Vector3 checkScale{};
  float checkOffset = 0;

  engine::Vector3 scale{1, 1, 1};  // per axis, in this object's local space
  float yOffset = 0;               // height gained per unit of scaled depth

  engine::Vector3 ToFlatPos(const engine::Vector3& pos) const;
  // Undoes ToFlatPos; an axis scaled by 0 cannot be undone and is left as it is.
  engine::Vector3 ToWorldPos(const engine::Vector3& pos) const;
  // The flattened world position of that transform.
  engine::Vector3 FlattenTransfrom(const engine::Transform* target) const;

  void Awake() override;
  void LateUpdate() override;

 private:
  engine::Vector3 Flatten(engine::Vector3 local) const;
};

}  // namespace game
