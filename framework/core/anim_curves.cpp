/*
 * Finds a curve by scanning the singleton's table in order.
 */
#include "framework/core/anim_curves.h"

namespace game {

const engine::AnimationCurve* AnimCurves::GetCurve(CurveName curveName) {
  AnimCurves* table = Inst();
  if (!table) return nullptr;
  for (const Curve& c : table->curves) {
    // Points into the vector, so changing curves can invalidate it.
    if (c.curveName == curveName) return &c.animCurve;
  }
  return nullptr;
}

}  // namespace game
