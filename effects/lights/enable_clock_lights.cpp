/*
 * Switches the lights of a clock face on and off and animates their scale and opacity. Showing one
 * light activates that object alone, but the routine it starts scales all four, so lights already
 * lit grow in again with it. NoTime deactivates all four and raises fadeOut, a flag that FadeTo
 * reads and clears.
 */
#include "effects/lights/enable_clock_lights.h"

#include <string>
#include <utility>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/color.h"
#include "engine/math/mathf.h"
#include "engine/render/sprite_renderer.h"

namespace game {

using namespace engine;

void EnableClockLights::Start() {
  minScale = Vector3(0, 0, 0);
  std::string missing;
  for (auto [light, name] : {std::pair{&time12, "time12"}, std::pair{&time3, "time3"},
                             std::pair{&time6, "time6"}, std::pair{&time9, "time9"}}) {
    // Unset lights gather into one warning: without time3 and time9 it names "time3, time9".
    if (*light) continue;
    if (!missing.empty()) missing += ", ";
    missing += name;
  }
  if (!missing.empty()) {
    Debug::LogWarning("EnableClockLights on {0}: {1} not set; those hours show no light",
                      gameObject()->name(), missing);
  }
  if (!(speed > 0)) {
    Debug::LogWarning("EnableClockLights on {0}: speed {1} is not positive; lights show at once",
                      gameObject()->name(), speed);
  }
}

void EnableClockLights::Show(const Ref<GameObject>& light) {
  if (GameObject* go = light.get()) go->SetActive(true);
  if (gameObject()->activeInHierarchy()) StartRoutine(Grow());
}

void EnableClockLights::SetScale(const Vector3& s) {
  for (GameObject* go : {time12.get(), time3.get(), time6.get(), time9.get()}) {
    if (go) go->transform()->SetLocalScale(s);
  }
}

Routine EnableClockLights::Grow() {
  // A rate of 0 would keep i at 0 and the loop running for good; the negated tests also catch NaN.
  if (!(speed > 0) || !(duration > 0)) {
    SetScale(maxScale);
    co_return;
  }
  // With speed 2 and duration 1, i gains 2 per second and growth takes half a second.
  const float rate = speed / duration;
  float i = 0;
  while (i < 1) {
    i += Time::deltaTime() * rate;
    SetScale(Vector3::Lerp(minScale, maxScale, i));
    co_await NextFrame();
  }
}

void EnableClockLights::NoTime() {
  fadeOut = true;
  for (GameObject* go : {time12.get(), time3.get(), time6.get(), time9.get()}) {
    if (go) go->SetActive(false);
  }
}

void EnableClockLights::SetAlpha(float alpha) {
  for (GameObject* go : {time12.get(), time3.get(), time6.get(), time9.get()}) {
    if (!go) continue;
    if (auto* sprite = go->GetComponent<SpriteRenderer>()) sprite->color = Color(1, 1, 1, alpha);
  }
}

Routine EnableClockLights::FadeTo(float aValue, float aTime) {
  // The alpha of time9 is the starting point for all four lights, or 1 when it has no sprite
  // renderer.
  float start = 1;
  if (GameObject* go = time9.get()) {
    if (auto* sprite = go->GetComponent<SpriteRenderer>()) start = sprite->color.a;
  }
  if (aTime <= 0) {
    SetAlpha(aValue);
    co_return;
  }
  float t = 0;
  while (t < 1) {
    SetAlpha(Mathf::Lerp(start, aValue, t));
    t += Time::deltaTime() / aTime;
    if (fadeOut) {
      // These 0.3 seconds do not count towards t, which grows by single frame times.
      co_await WaitForSeconds(0.3f);
      for (GameObject* go : {time12.get(), time3.get(), time6.get(), time9.get()}) {
        if (go) go->SetActive(false);
      }
      fadeOut = false;
    } else {
      co_await NextFrame();
    }
  }
}

}  // namespace game
