/*
 * Drags a camera vertically with the pointer, lets a fast release fling it along a curve and
 * bounces it when the fling crosses a height limit. Update runs the shared pointer step first,
 * because that sets startPosition, animMultiplier and up, from which the fling is then played.
 * Crossing a limit ends the fling and leaves the movement to the Recoil routine.
 */
#include "framework/cameras/swipe_lake_grav.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "framework/cameras/vertical_fling.h"
#include "framework/sound/audio_manager.h"

namespace game {

using namespace engine;

void SwipeLakeGrav::Start() {
  AudioManager::Instance()->TriggerEvent("amb_underwater", gameObject());
}

void SwipeLakeGrav::Update() {
  FollowPointerAndFling(*this);
  if (isAnimating) {
    counter += Time::deltaTime();
    const AnimationCurve& curve = up ? swipeCurveUp : swipeCurveDown;
    Vector3 p = transform()->position();
    const float y = startPosition.y - curve.Evaluate(counter) * animMultiplier;
    if (y > max || y < min) {
      const bool top = y > max;
      p.y = top ? max : min;
      transform()->SetPosition(p);
      counter = 0;
      isAnimating = false;
      // Both targets lie below the limit hit: the upper recoil dips into the range, the
      // lower one goes beyond it.
      const float offset = animMultiplier * 0.5f / 2.2f;
      StopAllRoutines();  // a newer recoil takes over from where the older one is
      // An animMultiplier of -4.4 makes offset about -1, so a hit at the top recoils to max - 1
      // and back.
      StartRoutine(Recoil({p.x, top ? max + offset : min - offset, p.z}));
    } else {
      p.y = y;
      transform()->SetPosition(p);
      if (counter > 1) {
        counter = 0;
        isAnimating = false;
      }
    }
  }
}

void SwipeLakeGrav::LateUpdate() {
  height = Mathf::InverseLerp(min, max, transform()->localPosition().y);
  AudioManager::Instance()->SetRTPC("percentage", height, gameObject());
}

bool SwipeLakeGrav::ButtonVisible() const {
  return Mathf::InverseLerp(min, max, transform()->localPosition().y) > 0.9f;
}

Routine SwipeLakeGrav::Recoil(Vector3 target) {
  const Vector3 from = transform()->position();
  // Leg 0 goes out to target, leg 1 returns to the starting point. A duration of 0 skips both and
  // leaves the position alone.
  for (int leg = 0; leg < 2; ++leg) {
    const Vector3 a = leg == 0 ? from : target;
    const Vector3 b = leg == 0 ? target : from;
    float t = 0;
    while (t < duration) {
      t += Time::deltaTime();
      transform()->SetPosition(Vector3::Lerp(a, b, duration > 0 ? t / duration : 1.0f));
      co_await NextFrame();
    }
  }
}

}  // namespace game
