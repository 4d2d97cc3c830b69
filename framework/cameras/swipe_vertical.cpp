/*
 * Moves a camera vertically with the held pointer, then plays the fling that a fast release
 * started, clamped to the limits.
 */
#include "framework/cameras/swipe_vertical.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "framework/cameras/vertical_fling.h"

namespace game {

using namespace engine;

void SwipeVertical::Update() {
  // Returning here also freezes a running fling: counter keeps its value, so the fling resumes
  // once noSwipe is 0.
  if (noSwipe != 0) return;
  FollowPointerAndFling(*this);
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
