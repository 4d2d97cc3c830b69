#include "framework/sound/sound_wheel.h"

#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/platform/application.h"
#include "framework/cameras/vertical_swipe_cam.h"
#include "framework/core/sister_set.h"
#include "framework/sound/audio_manager.h"

namespace game {

void SoundWheel::Awake() {
  if (division <= 0) {
    engine::Debug::LogWarning("SoundWheel on {0}: division {1} is not positive; using 1",
                              gameObject()->name(), division);
    division = 1;
  }
  // The editor validates the window as the scene loads: never wider than a slice. A build
  // keeps the scene's value; a wider window sounds the same, as a notch's distance never
  // exceeds half a slice.
  if (engine::Application::isEditor() && triggerAngle > SliceAngle()) triggerAngle = SliceAngle();
}

void SoundWheel::SetAngle(float angle) {
  const float slice = SliceAngle();
  const float sliceIndex = std::floor(angle / slice);
  // Angles far beyond any turn the game makes stay within int range.
  const int current =
      static_cast<int>(engine::Mathf::Clamp(sliceIndex, -2147483520.0f, 2147483520.0f));
  if (!firstSound) {
    currentTrigger = current;
    firstSound = true;
    return;
  }
  float distance = std::fabs(engine::Mathf::DeltaAngle(angle, (sliceIndex + 0.5f) * slice));
  if (distance > HalfTriggerAngle()) {
    currentTrigger = -1;  // re-arms: the next window sounds, even in the same slice
    return;
  }
  if (current == currentTrigger) return;
  if (isLevel3) {
    if (const VerticalSwipeCam* c = cam.get()) towerRange = c->height;
    AudioManager::Instance()->SetRTPC("percentage", towerRange, gameObject());
  }
  currentTrigger = current;
  AudioManager::Instance()->TriggerEvent(SisterSet::Brenna() ? brennaSound : isoldeSound,
                                         gameObject());
}

void ClockHandAnimationSound::OnEnable() { soundWheel = gameObject()->GetComponent<SoundWheel>(); }

void ClockHandAnimationSound::LateUpdate() {
  if (!tick) return;
  if (SoundWheel* wheel = soundWheel.get()) {
    wheel->SetAngle(transform()->localEulerAngles().z);
  }
}

}  // namespace game
