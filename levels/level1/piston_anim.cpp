/*
 * Poses a crank linkage from a single angle. Awake measures the lengths from the scene, and
 * SetAngle places the pin, then the piston's end, then the optional sprites, each from the
 * positions set before it.
 */
#include "levels/level1/piston_anim.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"

namespace game {

using namespace engine;

void PistonAnim::Awake() {
  if (!wheel || !weelPoint || !pistonPoint) {
    Debug::LogWarning("PistonAnim on {0}: wheel, weelPoint and pistonPoint must be set",
                      gameObject()->name());
    return;
  }
  // Both lengths must be taken before SetAngle runs, because it moves the very points they are
  // measured between.
  aDistance = Vector3::Distance(wheel.get()->position(), weelPoint.get()->position());
  pistonLength = Vector3::Distance(weelPoint.get()->position(), pistonPoint.get()->position());
  SetAngle(0);
}

void PistonAnim::SetAngle(float angle) {
  Transform* centre = wheel.get();
  Transform* pin = weelPoint.get();
  Transform* piston = pistonPoint.get();
  if (!centre || !pin || !piston) return;
  rad = angle * Mathf::Deg2Rad + (otherSide ? Mathf::PI : 0.0f);
  const Vector3 c = centre->position();
  const float reach = Mathf::Sin(rad) * aDistance;
  // Sine drives x and cosine y, which puts 0 at the top: at 90 degrees the pin is one crank radius
  // to the right, level with the centre.
  pin->SetPosition(c + Vector3(reach, Mathf::Cos(rad) * aDistance, 0));
  const Vector3 p = pin->position();
  // A rod shorter than the crank can't reach the line at every angle: it folds flat
  // there instead of taking the root of a negative number.
  const float along = Mathf::Sqrt(Mathf::Max(0.0f, pistonLength * pistonLength - reach * reach));
  piston->SetPosition(Vector3(p.x, c.y, c.z) + Vector3::right * along);
  if (Transform* rod = pistonSprite.get()) {
    rod->SetPosition(p);
    // The rod's art must point along its own right axis.
    rod->SetRotation(
        Quaternion::FromToRotation(Vector3::right, (piston->position() - p).normalized()));
  }
  if (Transform* bar = barSprite.get()) bar->SetPosition(piston->position());
}

}  // namespace game
