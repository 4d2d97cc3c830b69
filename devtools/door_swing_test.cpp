/*
 * Sets the door's rotation afresh each frame from the clock, so no swing state is stored.
 */
#include "devtools/door_swing_test.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"

namespace game {

using namespace engine;

void DoorSwingTest::Update() {
  // At 0.5 s and again at 1.5 s the angle is -60.
  const float angle = Mathf::SmoothStep(0, -120, Mathf::PingPong(Time::realtimeSinceStartup(), 1));
  transform()->SetRotation(Quaternion::AngleAxis(angle, Vector3::up));
}

}  // namespace game
