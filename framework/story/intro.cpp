/*
 * Dresses the clock room for the current sister and plays its way out. Exit only starts things:
 * the zoom sound, the clock animation and the delayed room change run side by side as routines,
 * each on its own timer. The animations share animateClock, which ClockAnim sets, the spin and the
 * body shake test each frame, and FadedOut clears to end them. References are fetched again after
 * each wait, as their objects may be gone by then.
 */
#include "framework/story/intro.h"

#include "effects/meshes/spiral_funnel.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/color.h"
#include "engine/math/mathf.h"
#include "engine/render/mesh_renderer.h"
#include "framework/clock/clock.h"
#include "framework/clock/clock_hand_drag.h"
#include "framework/clock/rotate_lid.h"
#include "framework/core/sister_set.h"
#include "framework/fade/effect_cam.h"
#include "framework/input/tap_circles.h"
#include "framework/rooms/room_manager.h"
#include "framework/sound/audio_manager.h"
#include "framework/sound/play_forest_ambience.h"
#include "framework/sound/theme_and_ambience.h"
#include "framework/story/intro_cam.h"

namespace game {

using namespace engine;

namespace {

// The tremble before the spin: a growing shiver of the minute hand ahead of its place.
constexpr float kTrembleRate = 19.0f;    // per second; 19 half-swings, about one second
constexpr float kTrembleDegrees = 5.5f;  // largest swing
// About one and a half turns backwards per second.
constexpr float kSpinBack = -550.0f;     // degrees of minute hand per second
constexpr float kShakeRate = 14.0f;      // per second
constexpr float kShakeDegrees = 0.2f;    // largest rock, reached at 20 / kShakeRate s
// With the shake's lerp growing by 14 per second this leans the body 0.7 degrees further each
// second, without a limit.
constexpr float kLeanPerStep = 0.05f;    // degrees of lean per unit of the shake's lerp

}  // namespace

void Intro::Awake() {
  ThemeAndAmbience::IntroAmbience();
  const bool b = SisterSet::Brenna();
  if (GameObject* l = lid.get()) {
    if (MeshRenderer* r = l->GetComponent<MeshRenderer>()) {
      r->SetSharedMaterial(b ? brenna : isolde);
    } else {
      Debug::LogWarning("Intro '{0}': the lid '{1}' has no mesh renderer", gameObject()->name(),
                        l->name());
    }
  }
  if (GameObject* f = faceBrenna.get()) f->SetActive(b);
  if (GameObject* f = faceIsolde.get()) f->SetActive(!b);
  if (GameObject* t = lidText.get()) t->SetActive(false);
}

void Intro::Enter() {
  TapCircles::LightAngle = 0;
  EffectCam::SetGradientColor(Color::black);
  EffectCam::SetGradientMultiply(true);
  if (IntroCam* c = cam.get()) {
    // Started on the camera, so the pan is the camera component's routine and not this room's.
    c->StartRoutine(c->IntroAnim());
  } else {
    Debug::LogWarning("Intro '{0}': no intro camera; the opening pan is left out",
                      gameObject()->name());
  }
}

void Intro::Exit(Name toRoom) {
  AudioManager* audio = AudioManager::Instance();
  audio->TriggerEvent("intro_clock_strike", gameObject());
  audio->TriggerEvent("intro_start_falling_into_clock", gameObject());
  StartRoutine(ZoomSound());
  // The player's drag is switched off before the animation begins to write the minute angle.
  if (ClockHandDrag* d = drag.get()) d->SetEnabled(false);
  StartRoutine(ClockAnim());
  if (RotateLid* l = clockLid.get()) l->OutOfTheWay();
  StartRoutine(ChangeAfterStrike(toRoom));
}

void Intro::FadedOut() {
  // Ends the spin and the shake at their next check; the hand and the body stay as last posed.
  animateClock = false;
  ThemeAndAmbience::FallIntoClock();
  if (PlayForestAmbience* amb = forAmb.get()) amb->ForestAmb();
}

Routine Intro::ZoomSound() {
  co_await WaitForSeconds(kZoomSoundDelay);
  AudioManager::Instance()->TriggerEvent("world_zoom_movement", gameObject());
}

Routine Intro::ChangeAfterStrike(Name toRoom) {
  co_await WaitForSeconds(kChangeDelay);
  RoomManager::ChangeRoom(Name::Intro, toRoom);
  // The camera reaches the clock as the screen turns black.
  if (IntroCam* c = cam.get()) c->DiveIntoClock(fadeTiming.fadeOutTime);
}

Routine Intro::ClockAnim() {
  // Must be set before BodyShake starts, whose loop would otherwise end at its first test.
  animateClock = true;
  StartRoutine(BodyShake());
  Clock* c = clock.get();
  if (!c) {
    Debug::LogWarning("Intro '{0}': no clock set; nothing spins", gameObject()->name());
    co_return;
  }
  c->TickEnable(false);
  if (SpiralFunnel* f = funnel.get()) f->ShowAnim();
  // The tremble sets absolute angles from this start, so its swings don't add up; the spin
  // afterwards adds to the angle instead.
  const float m0 = c->minuteAngle;
  for (float lerp = 0; lerp < kTrembleRate;) {
    lerp += kTrembleRate * Time::deltaTime();
    const float a = Mathf::Lerp(0, kTrembleDegrees, lerp / kTrembleRate);
    if (Clock* shown = clock.get()) {
      // The offset runs from 0 to a, so the hand shivers to one side of m0 only. At lerp 9.5 the
      // ping-pong is at 0 and the hand is back at m0; at 10.5 it is at 1 and the hand stands a =
      // 5.5 * 10.5 / 19, about 3 degrees, ahead.
      shown->minuteAngle =
          m0 + Mathf::Lerp(0, a, Mathf::SmoothStep(0, 1, Mathf::PingPong(lerp + 0.5f, 1)));
    }
    co_await NextFrame();
  }
  animateClock = true;
  while (animateClock) {
    if (Clock* shown = clock.get()) shown->AddToMinuteAngle(kSpinBack * Time::deltaTime());
    co_await NextFrame();
  }
}

Routine Intro::BodyShake() {
  Transform* body = clockBody.get();
  if (!body) co_return;
  // Each frame's pose is built from this rest pose, so rounding and earlier swings never pile up.
  const Vector3 e0 = body->localEulerAngles();
  float lerp = 0;
  while (animateClock) {
    lerp += kShakeRate * Time::deltaTime();
    const float a = Mathf::Lerp(0, kShakeDegrees, lerp / 20.0f);
    // The 0.5 starts the swing at its middle. At lerp 10.5 the swing is at its far side, s = a =
    // 0.105, and the lean is 0.525, so the body stands at -0.42 degrees from rest.
    const float s = Mathf::Lerp(-a, a, Mathf::SmoothStep(0, 1, Mathf::PingPong(lerp + 0.5f, 1)));
    if (Transform* shaken = clockBody.get()) {
      shaken->SetLocalEulerAngles(e0 + Vector3(0, 0, s - kLeanPerStep * lerp));
    }
    co_await NextFrame();
  }
}

}  // namespace game
