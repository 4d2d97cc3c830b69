/*
 * Waits a random real time, then plays thunder and blends the hub from a brightened look back to
 * its own. shouldLightUp is true while waiting and false from the start of Lightning until
 * ScheduleNext. The look read in Awake is the reference for every flash step and for the restore
 * in OnDisable, so it must be taken before the first flash changes the hub.
 */
#include "effects/lights/hub_thunder.h"

#include <cstddef>
#include <string>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "framework/sound/audio_manager.h"

namespace game {

using namespace engine;

namespace {
// A key this close to 1 counts as the curve's end.
constexpr float kEndTolerance = 1e-4f;
}  // namespace

bool HubThunder::EndsEarly(const AnimationCurve& curve) {
  // The empty test comes first because back() needs a key. A last key at 0.99995 still counts as
  // reaching 1.
  return curve.length() == 0 || curve.keys().back().time < 1 - kEndTolerance;
}

float HubThunder::ReadCurve(const AnimationCurve& curve, float t) {
  if (curve.length() == 0) return 1;
  // With a last key at 0.8, t = 0.9 gives 1 whatever value that key holds.
  if (EndsEarly(curve) && t > curve.keys().back().time) return 1;
  return curve.Evaluate(t);
}

void HubThunder::Awake() {
  const std::string& name = gameObject()->name();
  if (IHubLook* hub = hubC.get()) {
    const HubLook look = hub->GetHubLook();
    startValue = look.nearFogMin;
    skyColor = look.skyTopColor;
    fogColor = look.fogColor;
    mistColor = look.mistColor;
  } else {
    Debug::LogWarning("HubThunder on {0}: no hub art control set; no lightning", name);
  }
  fogColor2 = Color::Lerp(Color::white, fogColor, 0.75f);
  mistColor2 = Color::Lerp(Color::white, mistColor, 0.5f);
  // The blend towards white also moved alpha, so the mist's own alpha is put back.
  mistColor2.a = mistColor.a;

  if (lightningCurves.empty()) {
    Debug::LogWarning("HubThunder on {0}: no lightning curves; flashes keep the hub's look", name);
  }
  std::string early;
  for (std::size_t i = 0; i < lightningCurves.size(); ++i) {
    if (!EndsEarly(lightningCurves[i])) continue;
    if (!early.empty()) early += ", ";
    early += std::to_string(i);
  }
  if (!early.empty()) {
    Debug::LogWarning(
        "HubThunder on {0}: lightning curves {1} end before 1; past their end the hub shows "
        "its own look",
        name, early);
  }
  ScheduleNext();
}

void HubThunder::ScheduleNext() {
  nextLightning = Time::realtimeSinceStartup() + Random::Range(4.0f, 24.0f);
  shouldLightUp = true;
}

void HubThunder::Update() {
  if (!shouldLightUp || !hubC) return;
  if (Time::realtimeSinceStartup() > nextLightning) StartRoutine(Lightning());
}

void HubThunder::OnDisable() {
  if (shouldLightUp) return;
  if (IHubLook* hub = hubC.get()) hub->SetHubLook({startValue, skyColor, fogColor, mistColor});
  ScheduleNext();
}

Routine HubThunder::Thunder() {
  co_await WaitForSeconds(2 * Random::Range(0.1f, 0.25f));
  AudioManager::Instance()->TriggerEvent("thunder_roll_one_shot", gameObject());
}

Routine HubThunder::Lightning() {
  // Cleared before the first wait, so Update cannot start a second flash during the thunder.
  shouldLightUp = false;
  co_await Thunder();
  const int count = static_cast<int>(lightningCurves.size());
  const int pick = Random::Range(0, count);
  // The flash lasts about 2 seconds at 0.5 and 1 second at 1.
  const float speed = Random::Range(0.5f, 1.0f);
  float t = 0;
  while (IHubLook* hub = hubC.get()) {
    t += Time::deltaTime() * speed;
    HubLook look;
    if (count == 0) {
      look = {startValue, skyColor, fogColor, mistColor};
    } else {
      const AnimationCurve& curve = lightningCurves[static_cast<std::size_t>(pick)];
      look.nearFogMin = Mathf::Lerp(kFlashFogMin, startValue, ReadCurve(curve, t));
      // The factors let the sky recover first, then the fog: at t = 0.84 the sky reads the curve
      // at 1.008, the fog at 0.924 and the mist at 0.84.
      look.skyTopColor = Color::Lerp(Color::white, skyColor, ReadCurve(curve, 1.2f * t));
      look.fogColor = Color::Lerp(fogColor2, fogColor, ReadCurve(curve, 1.1f * t));
      look.mistColor = Color::Lerp(mistColor2, mistColor, ReadCurve(curve, t));
    }
    hub->SetHubLook(look);
    // Tested after the write, so the step that brings t to 1 still reaches the hub.
    if (t >= 1) break;
    co_await NextFrame();
  }
  ScheduleNext();
}

}  // namespace game
