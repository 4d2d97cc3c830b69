/*
 * Adds a sine swing of up to amp degrees either way to the resting Y angle, leaving X and Z at
 * rest.
 */
#include "levels/level1/moth_wing.h"

#include "engine/core/transform.h"
#include "engine/math/mathf.h"

namespace game {

void MothWing::Start() {
  const engine::Vector3 rest = transform()->localEulerAngles();
  rotX = rest.x;
  rotY = rest.y;
  rotZ = rest.z;
}

void MothWing::Update() {
  if (!flying) return;
  transform()->SetLocalEulerAngles({rotX, rotY + amp * engine::Mathf::Sin(n), rotZ});
  n += 0.2f;
}

}  // namespace game
