/*
 * Compares the letter's forward axis with the world's each frame, and switches the renderer and
 * text only when the result changes.
 */
#include "levels/level3/wheel_letter.h"

#include "engine/core/transform.h"
#include "engine/render/renderer.h"
#include "engine/text/typeset_base.h"

namespace game {

using namespace engine;

void WheelLetter::Awake() {
  mR = GetComponent<Renderer>();
  tmp = GetComponent<TypesetBase>();
}

void WheelLetter::Update() {
  const bool facing = Vector3::Dot(transform()->forward(), Vector3::forward) > kFacing;
  // Starting from true, a letter turned away is hidden on its first update.
  if (facing == visible) return;
  visible = facing;
  if (Renderer* r = mR.get()) r->SetEnabled(facing);
  if (TypesetBase* t = tmp.get()) t->SetEnabled(facing);
}

}  // namespace game
