/*
 * Input moves a goal height, and the object's height follows it by a share of the remaining gap
 * each frame.
 */
#include "devtools/tower_cam.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"

namespace game {

using namespace engine;

void TowerCam::Update() {
  const float dt = Time::deltaTime();
  // Clamping the goal itself stores no excess: after pushing on at 1000, reversing takes effect at
  // once.
  yGoal = Mathf::Clamp(yGoal + Input::GetAxis("Vertical") * dt * speed, 0.0f, 1000.0f);
  smoothY = Mathf::Lerp(smoothY, yGoal, dt * adjustSpeed);
  transform()->SetPosition({0, smoothY, 0});
}

}  // namespace game
