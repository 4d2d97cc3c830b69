#include "framework/cameras/swipe_vertical.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"

namespace game {

using namespace engine;

void SwipeVertical::Update() {
  if (noSwipe != 0) return;
  const Vector3 pointer = Input::mousePosition();
  if (Input::GetMouseButtonDown(0)) {
    lastMousePos = pointer;
    counter = 0;
    isAnimating = false;
  }
  if (Input::GetMouseButton(0)) {
    Vector3 p = transform()->position();
    p.y = Mathf::Clamp(p.y - (pointer.y - lastMousePos.y) * moveMultiplier, min, max);
    transform()->SetPosition(p);
    lastMousePos = pointer;
  }
  if (Input::GetMouseButtonUp(0)) {
    const float c = (pointer.y - lastMousePos.y) * swipeMultiplier;
    if (std::abs(c) > swipeThreshold) {
      isAnimating = true;
      animMultiplier = c;
      up = c < 0;
      startPosition = transform()->position();
    }
  }
  if (isAnimating) {
    counter += Time::deltaTime();
    const AnimationCurve& curve = up ? swipeCurveUp : swipeCurveDown;
    Vector3 p = transform()->position();
    p.y = Mathf::Clamp(startPosition.y - curve.Evaluate(counter) * animMultiplier, min, max);
    transform()->SetPosition(p);
    if (counter > 1) {
      counter = 0;
      isAnimating = false;
    }
  }
}

}  // namespace game
