/*
 * Reads the pointer's forward vector once per frame and writes it to the material of each listed
 * renderer.
 */
#include "effects/motion/wheel_direction_update.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/vector4.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace game {

using namespace engine;

void WheelDirectionUpdate::Awake() {
  if (!forwardPointer) {
    Debug::LogWarning(
        "WheelDirectionUpdate on {0}: no forward pointer set; materials keep "
        "their direction",
        gameObject()->name());
  }
}

void WheelDirectionUpdate::LateUpdate() {
  const Transform* pointer = forwardPointer.get();
  // Without a pointer nothing is written, so the materials hold their last direction.
  if (!pointer) return;
  const Vector3 f = pointer->forward();
  // w is 0 because this is a direction, which a translation must not shift.
  const Vector4 value(f.x, f.y, f.z, 0);
  for (const Ref<MeshRenderer>& entry : renderers) {
    MeshRenderer* r = entry.get();
    // Empty entries in the list are allowed and skipped.
    if (!r) continue;
    // The renderer's own copy: wheels sharing a material turn apart.
    if (Material* m = r->material().get()) m->SetVector(Forward, value);
  }
}

}  // namespace game
