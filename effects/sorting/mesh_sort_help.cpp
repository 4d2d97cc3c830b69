/*
 * Forwards a sort order to the parent's renderer, or warns and changes nothing if there is none.
 */
#include "effects/sorting/mesh_sort_help.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/mesh_renderer.h"

namespace game {

void MeshSortHelp::SetSortOrder(int sortOrder) {
  const engine::Transform* parent = transform()->parent();
  auto* renderer = parent ? parent->gameObject()->GetComponent<engine::MeshRenderer>() : nullptr;
  if (!renderer) {
    warnedRenderer_.Warn("MeshSortHelp on {0}: no parent with a mesh renderer to sort",
                         gameObject()->name());
    return;
  }
  renderer->SetSortingOrder(sortOrder);
}

// The parent stays active and drawn, and SortRenderers still finds the marker because it searches
// inactive objects too.
void MeshSortHelp::Start() { gameObject()->SetActive(false); }

}  // namespace game
