/*
 * Records each joint's local height in Awake, then scales all of them by one shared sine factor
 * every frame.
 */
#include "devtools/slinky_test.h"

#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace game {

using namespace engine;

void SlinkyTest::Awake() {
  // Missing joints keep a 0, so both vectors stay matched by index.
  yValues.assign(joints.size(), 0);
  for (std::size_t i = 0; i < joints.size(); ++i) {
    if (Transform* j = joints[i].get()) yValues[i] = j->localPosition().y;
    Debug::Log("{0}", yValues[i]);
  }
}

void SlinkyTest::Update() {
  time += Time::deltaTime() * speed;
  // With an amount of 0.5 the factor runs from 0.5 to 1.5, so a joint made at height 2 moves
  // between 1 and 3.
  const float stretch = std::sin(time) * amount + 1;
  for (std::size_t i = 0; i < joints.size() && i < yValues.size(); ++i) {
    if (Transform* j = joints[i].get()) j->SetLocalPosition({0, yValues[i] * stretch, 0});
  }
}

}  // namespace game
