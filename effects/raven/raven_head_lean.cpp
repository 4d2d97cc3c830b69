/*
 * Derives each piece's height and the beak's rotation afresh from the current lean, carrying
 * nothing between frames.
 */
#include "effects/raven/raven_head_lean.h"

#include "engine/core/transform.h"
#include "engine/math/mathf.h"

namespace game {

using engine::Mathf;

void Raven_HeadLean::Update() {
  for (const RelativePosTransform& entry : posTransforms) {
    if (engine::Transform* t = entry.transform.get()) {
      t->SetLocalPosition({0, (entry.offset + angle) * entry.multi * angleMulti, 0});
    }
  }
  if (engine::Transform* inner = innerBeak.get()) {
    // A lean of 0 maps to 0.5, so the beak is already half open.
    const float z = Mathf::Lerp(0, innerAngle, Mathf::InverseLerp(-1, 1, angle));
    inner->SetLocalRotation(engine::Quaternion::Euler(0, 0, z));
  }
}

}  // namespace game
