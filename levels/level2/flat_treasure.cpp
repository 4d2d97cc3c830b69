/*
 * Takes over the mesh's scale on enabling, then places the ticket and the lizard at the flattened
 * positions of their targets every frame. LateUpdate runs after the Update calls, so targets moved
 * there are already in place.
 */
#include "levels/level2/flat_treasure.h"

#include "effects/meshes/mesh_matrix.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace game {

using namespace engine;

void FlatTreasure::OnEnable() {
  if (MeshMatrix* m = flattener.get()) transform()->SetLocalScale(m->scale);
}

void FlatTreasure::LateUpdate() {
  MeshMatrix* m = flattener.get();
  if (!m) return;
  if (Transform* t = ticket.get(); t && ticketTarget) {
    t->SetPosition(m->ToFlatPos(ticketTarget->position()));
  }
  if (Transform* l = lizzard.get(); l && lizzardTarget) {
    l->SetPosition(m->ToFlatPos(lizzardTarget->position()));
  }
}

}  // namespace game
