/*
 * Copies the followed transform's position, passed through meshMatrix when there is one, and its
 * rotation between two fixed offsets.
 */
#include "levels/level1/ticket_parent.h"

#include "effects/meshes/mesh_matrix.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"

namespace game {

using namespace engine;

void TicketParent::LateUpdate() {
  const Transform* follow = mimicThis.get();
  if (!follow) return;
  const MeshMatrix* m = meshMatrix.get();
  const Vector3 p = follow->position();
  // The left factor turns about world axes, the right one about the followed transform's own.
  transform()->SetPositionAndRotation(
      m ? m->ToFlatPos(p) : p,
      Quaternion::Euler(offset2) * follow->rotation() * Quaternion::Euler(offset));
}

}  // namespace game
