/*
 * Takes the starting yaw on enable, then each frame sets the rotation to it plus a sine offset,
 * with pitch and roll at zero. With the defaults the first peak of 30 degrees comes after about
 * 1.57 seconds.
 */
#include "devtools/turn_test.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"

namespace game {

using namespace engine;

void TurnTest::OnEnable() { startAngle = transform()->localEulerAngles().y; }

void TurnTest::Update() {
  time += Time::deltaTime() * speed;
  transform()->SetRotation(Quaternion::Euler(0, startAngle + std::sin(time) * amount, 0));
}

}  // namespace game
