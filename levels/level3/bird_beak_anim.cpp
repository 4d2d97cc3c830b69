/*
 * Plays a fixed morse song on a mechanical beak and eye, with taps toggling it. The parity of
 * currentCall carries the state: SequenceBreakable raises it on every call, and a running song
 * remembers its own number and quits once the count has moved on. Each element starts BeakMorse
 * alongside, while WaitFor sets the rhythm. Update reads the same parity to choose the gear speed.
 */
#include "levels/level3/bird_beak_anim.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/platform/application.h"
#include "engine/render/sprite_renderer.h"
#include "framework/cameras/vertical_swipe_cam.h"
#include "framework/sound/audio_manager.h"
#include "levels/level3/gear_turn.h"
#include "levels/level3/gear_twitch.h"
#include "levels/level3/mech_beak.h"
#include "levels/level3/wheel_name_manager.h"

namespace game {

using namespace engine;

void BirdBeakAnim::Awake() {
  SetEye(0);
  if (VerticalSwipeCam* c = cam.get()) c->SetSwipeAllow(this);
}

void BirdBeakAnim::SetEye(float alpha) {
  if (SpriteRenderer* e = eyeLight.get()) e->color = Color(1, 1, 1, alpha);
}

void BirdBeakAnim::OnDisabled() {
  // Leaving mid-song cuts it off: the back button and the camera must not stay held.
  if (currentCall % 2 == 1) {
    // Makes the count even again: a song cut off at 1 becomes 2, so the next tap gives 3 and
    // starts a song instead of merely stopping one.
    currentCall += 1;
    NoTapWhileSinging = false;
    if (MechBeak* b = mechBeak.get()) b->Animate(0);
    SetEye(0);
  }
}

void BirdBeakAnim::Update() {
  const float m = currentCall % 2 == 1 ? 1.0f : kSlowGears;
  for (const auto& g : gears) {
    if (GearTurn* t = g.get()) t->multi = m;
  }
  for (const auto& g : twitches) {
    if (GearTwitch* t = g.get()) t->multi = m;
  }
  if (Application::isEditor() && Input::GetKeyDown(KeyCode::B)) StartRoutine(SequenceBreakable());
}

void BirdBeakAnim::TapReaction() {
  if (WheelNameManager::IsSolved) StartRoutine(SequenceBreakable());
}

Routine BirdBeakAnim::SequenceBreakable() {
  currentCall += 1;
  if (currentCall % 2 == 0) {
    NoTapWhileSinging = false;
    co_return;
  }
  if (Time::realtimeSinceStartup() - lastPlayTime < 1) co_return;
  lastPlayTime = Time::realtimeSinceStartup();
  const int call = currentCall;
  NoTapWhileSinging = true;
  if (VerticalSwipeCam* c = cam.get()) c->AnimateToHeight(1);
  for (int i = 0; i < kElements; ++i) {
    if (i > 0 && currentCall != call) co_return;
    const bool dash = kSong[static_cast<std::size_t>(i)];
    // Not awaited, so the wait below must outlast the movement: with the default values a dash
    // moves for about 0.52 of its 0.8 seconds and a dot for about 0.27 of 0.45.
    StartRoutine(BeakMorse(!dash));
    co_await WaitFor(dash ? longWait : shortWait);
  }
  // Catches a tap during the last wait. Without it, a song numbered 1 and stopped at 2 would go on
  // to raise the count to 3, which reads as singing.
  if (currentCall != call) co_return;
  if (BoxCollider* box = GetComponent<BoxCollider>()) box->SetEnabled(true);
  NoTapWhileSinging = false;
  currentCall += 1;
}

Routine BirdBeakAnim::BeakMorse(bool shortMorse) {
  AudioManager* audio = AudioManager::Instance();
  audio->TriggerEvent(shortMorse ? "morse_bird_beep_short_start" : "morse_bird_beep_long_start",
                      gameObject());
  for (float t = 0; t < 1;) {
    t += timeDown * Time::deltaTime();
    const float f = t < 1 ? t : 1;
    if (MechBeak* b = mechBeak.get()) b->Animate(f);
    if (!shortMorse) SetEye(f);
    co_await NextFrame();
  }
  co_await WaitForSeconds(shortMorse ? shortTime : longTime);
  audio->TriggerEvent(shortMorse ? "morse_bird_beep_short_stop" : "morse_bird_beep_long_stop",
                      gameObject());
  for (float t = 0; t < 1;) {
    t += timeDown * Time::deltaTime();
    const float f = t < 1 ? t : 1;
    if (MechBeak* b = mechBeak.get()) b->Animate(1 - f);
    if (!shortMorse) SetEye(1 - f);
    co_await NextFrame();
  }
}

Routine BirdBeakAnim::WaitFor(float time) {
  const int call = currentCall;
  // A changed count ends the wait early, so a stopped song does not sit out its element.
  for (float t = 0; t < time && currentCall == call;) {
    t += Time::deltaTime();
    co_await NextFrame();
  }
}

}  // namespace game
