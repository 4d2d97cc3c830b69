/*
 * Gathers the meshes below an object into four parallel lists, where one index means the same mesh
 * in each.
 */
#include "effects/meshes/child_meshes.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"

namespace game {

void CollectChildMeshes(const engine::Component& owner, bool includeInactive,
                        std::string_view skipTag, std::string_view verb, ChildMeshes out) {
  // The struct is passed by value but holds references, so this empties the caller's own lists.
  out.meshTransform.clear();
  out.meshes.clear();
  out.defaultVertices.clear();
  out.warpVertices.clear();
  for (engine::MeshRenderer* renderer :
       owner.gameObject()->GetComponentsInChildren<engine::MeshRenderer>(includeInactive)) {
    if (!skipTag.empty() && renderer->CompareTag(skipTag)) continue;
    auto* filter = renderer->GetComponent<engine::MeshFilter>();
    if (!filter) {
      engine::Debug::LogError("{0} on {1}: {2} has no mesh filter; it is not {3}", owner.TypeName(),
                              owner.gameObject()->name(), renderer->gameObject()->name(), verb);
      // Leaving before the first push keeps the four lists equally long.
      continue;
    }
    std::shared_ptr<engine::Mesh> mesh = filter->mesh();
    out.meshTransform.emplace_back(renderer->transform());
    out.defaultVertices.push_back(mesh->vertices());
    // A second list of vertices, so deforming this one leaves the defaults to start from again.
    out.warpVertices.push_back(mesh->vertices());
    // Moved last, since the lines above still read the vertices through it.
    out.meshes.push_back(std::move(mesh));
  }
}

}  // namespace game
