/*
 * Adds the arrival to the hub's object and keeps it in the hub. The end pose is read from the
 * camera during this call, so the camera must already stand at rest in its parent's frame.
 */
#include "scenes/level1/clock_world_arrival.h"

#include <cassert>

#include "engine/camera/camera.h"
#include "engine/core/transform.h"
#include "engine/math/animation_curve.h"
#include "framework/rooms/hub01.h"
#include "framework/story/enter_the_clock_world.h"

namespace game {

void BuildClockWorldArrival(SceneBuilder& b, Hub01* hub, engine::Camera* mainCamera) {
  assert(hub && mainCamera && "the arrival needs the hub and the main camera");
  engine::Transform* cam = mainCamera->transform();
  hub->enterTheWorld =
      SceneNode(b, hub->gameObject()).Add<EnterTheClockWorld>([&](EnterTheClockWorld& e) {
        e.cam = cam;
        e.comingDown = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
        // The rest pose is the one the camera is built in.
        e.endPos = cam->localPosition();
        // Only the turn about x is passed on.
        e.endRot = cam->localEulerAngles().x;
      });
}

}  // namespace game
