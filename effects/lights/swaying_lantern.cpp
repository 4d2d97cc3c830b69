/*
 * Computes the rotation afresh from real time, so the game's time scale does not slow it.
 */
#include "effects/lights/swaying_lantern.h"

#include "effects/lights/lantern_swing.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/math/random.h"
#include "engine/math/vector3.h"

namespace game {

using namespace engine;

void SwayingLantern::Awake() { offset = Random::Range(0.0f, 345.0f); }

void SwayingLantern::Update() {
  // At multi 1 the phase gains 0.6 a second, so a full swing of two units takes about 3.3 s.
  const float phase = Time::realtimeSinceStartup() * 0.6f * multi + offset;
  transform()->SetRotation(Quaternion::AngleAxis(LanternSwing(phase) * range, Vector3::forward));
}

}  // namespace game
