/*
 * Derives speed from the distance moved since the last frame and, while the button is held, sends
 * its band as a sound parameter. The band last sent is fed back into Band, which returns it for
 * speeds on an edge.
 */
#include "devtools/velocity.h"

#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "framework/sound/audio_manager.h"

namespace game {

using namespace engine;

float Velocity::Band(float speed, float previous) {
  if (speed == 0) return 0;
  // Tested before the edge rule, so 110 gives 1 instead of the previous band.
  if (speed > 100) return 1;
  // Reaches 100 as well: 20 keeps what was sent before, while 25 gives 0.6.
  if (speed > 0 && std::fmod(speed, 10.0f) == 0) return previous;  // on a band's edge
  if (speed < 10) return 0.2f;
  if (speed < 30) return 0.6f;
  if (speed < 60) return 0.7f;
  if (speed < 80) return 0.8f;
  return 0.9f;
}

// Without this the first frame would measure a jump from the origin.
void Velocity::Start() { previousPos = transform()->position(); }

void Velocity::Update() {
  const Vector3 pos = transform()->position();
  // A frame without time moves nothing measurable: the last speed stands.
  if (const float dt = Time::deltaTime(); dt > 0)
    percentageVal = Vector3::Distance(pos, previousPos) / dt;
  // Updated even in a frame without time, so movement made then is not counted in the next speed.
  previousPos = pos;
  AudioManager* audio = AudioManager::Instance();
  if (Input::GetMouseButtonDown(0)) audio->TriggerEvent(eventAurixStart, gameObject());
  if (Input::GetMouseButton(0)) {
    percentageValNew = Band(percentageVal, percentageValNew);
    audio->SetRTPC("percentage", percentageValNew, gameObject());
    Debug::Log("{0}", percentageValNew);
  }
  if (Input::GetMouseButtonUp(0)) audio->TriggerEvent(eventAUrixStop, gameObject());
}

}  // namespace game
