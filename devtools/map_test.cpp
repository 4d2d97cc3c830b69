/*
 * Stores the object's x and y on enable, dropping z, and passes that same pair to the sphere every
 * frame.
 */
#include "devtools/map_test.h"

#include "effects/meshes/map_to_sphere.h"
#include "engine/core/transform.h"

namespace game {

void MapTest::OnEnable() {
  const engine::Vector3 p = transform()->position();
  pos2D = {p.x, p.y};
}

void MapTest::Update() {
  if (MapToSphere* sphere = sphereMap.get()) sphere->MapThis(transform(), pos2D);
}

}  // namespace game
