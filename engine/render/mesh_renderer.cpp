/*
 * Feeds Renderer::bounds with the bounds stored on the MeshFilter's shared mesh; reading them
 * makes no copy of the mesh.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/game_object.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"

namespace engine {

bool MeshRenderer::LocalBounds(Bounds& out) const {
  const MeshFilter* filter = GetComponent<MeshFilter>();
  if (!filter || !filter->sharedMesh()) return false;
  out = filter->sharedMesh()->bounds();
  return true;
}

}  // namespace engine
