#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class Component;
class Mesh;
class Transform;
}  // namespace engine

namespace game {

// What a deformer works on: the mesh renderers below it, each with its own mesh copy, its
// vertices as created (child space) and a working copy of them.
struct ChildMeshes {
  std::vector<engine::Ref<engine::Transform>>& meshTransform;
  std::vector<std::shared_ptr<engine::Mesh>>& meshes;
  std::vector<std::vector<engine::Vector3>>& defaultVertices;
  std::vector<std::vector<engine::Vector3>>& warpVertices;
};

// Fills the lists anew from owner's children (inactive ones too when includeInactive),
// leaving out those tagged skipTag (none when empty). A renderer without a mesh filter is
// logged, saying it is not `verb` ("deformed"), and left out.
void CollectChildMeshes(const engine::Component& owner, bool includeInactive,
                        std::string_view skipTag, std::string_view verb, ChildMeshes out);

}  // namespace game
