/*
 * Steps a clock's minute angle toward the direction in which the finger points from the hand's
 * pivot. A press reported by Controll's event starts the drag, and Update then refreshes dirGoal
 * from the pointer until the button goes up. The stepping in Update does not depend on the drag,
 * so it goes on toward the last dirGoal after the release.
 */
#include "framework/clock/clock_hand_drag.h"

#include <cmath>

#include "engine/camera/camera.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/plane.h"
#include "engine/math/ray.h"
#include "engine/physics/collider.h"
#include "framework/clock/clock.h"
#include "framework/input/controll.h"

namespace game {

void ClockHandDrag::OnEnable() {
  engine::Transform* hand = minuteHand.get();
  minuteCollider = hand ? hand->gameObject()->GetComponent<engine::Collider>() : nullptr;
  clock = gameObject()->GetComponent<Clock>();
  if (!hand || !minuteCollider || !clock) {
    engine::Debug::LogWarning(
        "ClockHandDrag on {0}: needs a minute hand with a collider and a "
        "Clock on its own object",
        gameObject()->name());
  }
  hasBeenTapped = false;
  Controll::onTappedCollider.Add(this, [this](engine::Collider* collider, bool tapStart) {
    onTappedCollider(collider, tapStart);
  });
}

void ClockHandDrag::OnDisable() { Controll::onTappedCollider.Remove(this); }

void ClockHandDrag::onTappedCollider(engine::Collider* collider, bool tapStart) {
  if (!tapStart || !collider || collider != minuteCollider.get()) return;
  draggingHand = true;
  hasBeenTapped = true;
}

engine::Vector3 ClockHandDrag::FingerDir() const {
  engine::Transform* hand = minuteHand.get();
  engine::Camera* cam = engine::Camera::main();
  // Without a hand or a camera the last direction stands, so the goal does not jump.
  if (!hand || !cam) return dirGoal;
  engine::Vector3 pivot = hand->position();
  engine::Plane plane(hand->forward(), pivot);
  engine::Ray ray = cam->ScreenPointToRay(engine::Input::mousePosition());
  float enter = 0;
  // The distance counts whether or not the ray meets the plane in front.
  plane.Raycast(ray, enter);
  return (ray.GetPoint(enter) - pivot).normalized();
}

void ClockHandDrag::Update() {
  if (draggingHand) {
    if (engine::Input::GetMouseButtonUp(0)) {
      draggingHand = false;
    } else {
      dirGoal = FingerDir();
    }
  }
  // Before the first press dirGoal holds no finger direction, so the clock must not be moved by
  // it.
  if (!hasBeenTapped) return;
  engine::Transform* hand = minuteHand.get();
  Clock* c = clock.get();
  if (!hand || !c) return;
  float s = engine::Vector3::Dot(hand->right(), dirGoal) > 0.0f ? 1.0f : -1.0f;
  float g = engine::Vector3::Angle(dirGoal, hand->up());
  // Rounding down to whole steps of 6 degrees leaves the rest for later: 20 degrees off toward the
  // hand's right adds 18, on the other side -18, and less than 6 adds nothing.
  c->AddToMinuteAngle(s * std::floor(g / 6.0f) * 6.0f);
}

}  // namespace game
