/*
 * Eases the speed towards speedGoal on each update, then adds it to the angle that sets the
 * rotation. While the generator is solved, SetSpeed ignores its amount.
 */
#include "levels/level3/generator_wheel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "levels/level3/generator.h"

namespace game {

using namespace engine;

void GeneratorWheel::OnEnable() {
  if (Generator::IsRunning) speed = speedGoal = maxSpeed;
}

void GeneratorWheel::SetSpeed(float amount) {
  speedGoal = Generator::IsRunning ? maxSpeed : maxSpeed * amount;
}

void GeneratorWheel::Update() {
  const float diff = speedGoal - speed;
  // With the defaults, a gap of 360 closes at 180 degrees per second per second, a gap of 30 at
  // only 60.
  speed +=
      std::min(maxAdjust, std::fabs(diff)) * Mathf::Sign(diff) * Time::deltaTime() * adjustSpeed;
  // Wrapped, so a wheel left running for hours keeps its precision.
  angle = Mathf::Repeat(angle + speed * Time::deltaTime(), 360);
  transform()->SetRotation(Quaternion::Euler(0, 0, angle));
}

}  // namespace game
