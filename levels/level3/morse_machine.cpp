/*
 * Turns presses on the key into dots and dashes, judges them and plays the answer. OnTap begins a
 * press, Update ends it at the mouse release and stores the element, and Up compares the entry
 * once the lever is back. A right entry sets the spark's flag, and the spark then starts
 * MorseResponse; releasing the light button starts it directly. The parity of currentCall tells
 * the answer, its waits, AnswerHold and OnDisable whether an answer is running.
 */
#include "levels/level3/morse_machine.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "framework/input/controll.h"
#include "framework/save/save_system.h"
#include "framework/sound/audio_manager.h"
#include "levels/level3/morse_indicator.h"
#include "levels/level3/morse_lamp.h"
#include "levels/level3/morse_spark.h"

namespace game {

using namespace engine;

namespace {

enum class Element { Dot, Dash, Pause };
// L, A, M and P, with pauses between the letters.
constexpr Element kAnswer[] = {Element::Dot,   Element::Dash, Element::Dot,   Element::Dot,
                               Element::Pause, Element::Dot,  Element::Dash,  Element::Pause,
                               Element::Dash,  Element::Dash, Element::Pause, Element::Dot,
                               Element::Dash,  Element::Dash, Element::Dot};

// Clears the answer's hold on the key and the back button when the answer's routine goes,
// whether it played to its end or was cut off by leaving the room.
class AnswerHold {
 public:
  // The hold remembers its call number, so that its destructor can tell whether this answer is
  // still the current one.
  AnswerHold(MorseMachine* machine, int call) : machine_(machine), call_(call) {
    MorseMachine::NoTapWhileMorsing = true;
  }
  ~AnswerHold() {
    MorseMachine* m = machine_.get();
    // A stop request has already raised the number and freed the key. If call 1 was stopped by 2
    // and 3 is now playing, the hold of 1 must not release what 3 holds.
    if (!m || m->currentCall != call_) return;
    if (Collider* c = m->coll.get()) c->SetEnabled(true);
    MorseMachine::NoTapWhileMorsing = false;
    // Makes the number even again, 1 to 2, so the next request plays instead of stopping.
    m->currentCall += 1;
  }
  AnswerHold(const AnswerHold&) = delete;
  AnswerHold& operator=(const AnswerHold&) = delete;

 private:
  Ref<MorseMachine> machine_;
  int call_;
};

}  // namespace

void MorseMachine::Awake() {
  // Read here because OnEnable may set the glow's alpha to zero, and BlobFade needs the original
  // as its target.
  if (const SpriteRenderer* blob = blobSR.get()) blobAlpha = blob->color.a;
  MorseIndicator::color = indicatorColor;
  Reset();
}

void MorseMachine::Reset() {
  beep = 0;
  solved = false;
  // An untouched entry never matches.
  for (int i = 0; i < kElements; ++i) userInput[i] = !combination[i];
}

// Restores the finished look when ButtonGlows is already set; otherwise the machine stays as it
// is.
void MorseMachine::Start() {
  if (!ButtonGlows) return;
  StartRoutine(RotateOpen());
  if (GameObject* s = SwitchOn.get()) s->SetActive(true);
  ShowLight(true);
  for (int i = 0; i < kElements && i < static_cast<int>(indicators.size()); ++i) {
    if (MorseIndicator* m = indicators[i].get()) m->JustShow(combination[i]);
  }
}

void MorseMachine::OnEnable() {
  Controll::onTappedCollider.Add(this, [this](Collider* c, bool tapStart) { OnTap(c, tapStart); });
  if (SpriteRenderer* blob = blobSR.get())
    blob->color = Color(1, 1, 1, ButtonGlows ? blobAlpha : 0);
  if (!ButtonGlows) {
    // A partly keyed entry is dropped when the room is entered again. Old values in userInput
    // don't matter, since ten new presses overwrite them before the next comparison.
    beep = 0;
    for (const auto& i : indicators) {
      if (MorseIndicator* m = i.get()) m->JustHide();
    }
  }
}

void MorseMachine::OnDisable() {
  Controll::onTappedCollider.Remove(this);
  // Leaving with the key held or tilting: the tilt is cut off, so the key comes back
  // upright and usable (unless the spark still has to arrive).
  if (clickedMorse || clickedButton) {
    clickedMorse = false;
    clickedButton = false;
    SetSpeaker(false);
    if (GameObject* h = handle.get()) h->transform()->SetLocalRotation(Quaternion::identity);
  }
  const MorseSpark* spark = mSpark.get();
  // With an odd number the collider is left alone here; a running answer's AnswerHold gives it
  // back.
  if (currentCall % 2 == 0 && !(spark && spark->isSparky)) SetColl(true);
}

void MorseMachine::OnTap(Collider* collider, bool tapStart) {
  // Only the start of a tap counts; the release is read from the mouse in Update, so it counts
  // even when the pointer has left the key.
  if (!tapStart || !collider) return;
  AudioManager* audio = AudioManager::Instance();
  if (collider == coll.get()) {
    // The first element of an entry brings up the glow behind the marks.
    if (beep == 0 && !ButtonGlows) StartRoutine(BlobFade(true));
    audio->TriggerEvent("morse_click_press", gameObject());
    audio->TriggerEvent("morse_beep_start", gameObject());
    startTime = Time::time();
    // Down disables the key's collider and Up enables it after the return tilt, so a new press
    // can't begin while the lever is moving.
    StartRoutine(Down());
    clickedMorse = true;
    if (!ButtonGlows && beep < kElements && beep < static_cast<int>(indicators.size())) {
      if (MorseIndicator* m = indicators[beep].get()) m->StartRoutine(m->GrowAnim());
    }
  } else if (collider == lightCol.get()) {
    audio->TriggerEvent("intr_press_bre", gameObject());
    clickedButton = true;
    ShowLight(false);
  }
}

void MorseMachine::Update() {
  if (Input::GetMouseButton(0) && clickedMorse) {
    morseTime = Time::time() - startTime;
    SetSpeaker(true);
  }
  if (!Input::GetMouseButtonUp(0)) return;
  AudioManager* audio = AudioManager::Instance();
  if (clickedMorse) {
    if (!ButtonGlows && beep < kElements) {
      if (beep < static_cast<int>(indicators.size())) {
        if (MorseIndicator* m = indicators[beep].get()) m->StopGrow();
      }
      // With holdTime at 0.3, a press of 0.28 seconds is stored as a dot and one of 0.3 as a dash.
      userInput[beep] = morseTime >= holdTime;
    }
    // Presses are counted even when nothing is stored, which is why the array accesses test beep
    // first. The count must rise before Up reads it to see whether the entry is full.
    beep += 1;
    SetSpeaker(false);
    audio->TriggerEvent("morse_beep_stop", gameObject());
    StartRoutine(Up());
    wasOn = false;
    clickedMorse = false;
  }
  if (clickedButton) {
    StartRoutine(MorseResponse());
    beep = 0;
    solved = true;
    clickedButton = false;
    ShowLight(true);
    audio->TriggerEvent("intr_release_bre", gameObject());
    // From here on the key only sounds: no mark grows and no entry is stored or compared. Start
    // reads the flag to rebuild the opened machine, so it is set before the save.
    ButtonGlows = true;
    SaveSystem::Save();
  }
}

void MorseMachine::SetSpeaker(bool swollen) {
  if (GameObject* s = speaker.get()) {
    s->transform()->SetLocalScale(swollen ? Vector3::one + netGrow : Vector3::one);
  }
}

void MorseMachine::SetColl(bool on) {
  if (Collider* c = coll.get()) c->SetEnabled(on);
}

void MorseMachine::ShowLight(bool on) {
  if (SpriteRenderer* l = lightObj.get()) l->SetEnabled(on);
}

Routine MorseMachine::Down() {
  SetColl(false);
  float time = 0;
  do {
    // At rate 8 the tilt takes an eighth of a second.
    time += timeDown * Time::deltaTime();
    if (GameObject* h = handle.get()) {
      h->transform()->SetLocalRotation(Quaternion::Euler(0, 0, Mathf::SmoothStep(0, -4, time)));
    }
    co_await NextFrame();
  } while (time < 1);
}

Routine MorseMachine::Up() {
  AudioManager* audio = AudioManager::Instance();
  // The release already stopped the beep; this is the key's own stop with its click.
  audio->TriggerEvent("morse_beep_stop", gameObject());
  audio->TriggerEvent("morse_click_release", gameObject());
  float time = 0;
  do {
    time += timeDown * Time::deltaTime();
    if (GameObject* h = handle.get()) {
      h->transform()->SetLocalRotation(Quaternion::Euler(0, 0, Mathf::SmoothStep(-4, 0, time)));
    }
    co_await NextFrame();
  } while (time < 1);
  // The key is freed before the verdict, so a wrong or unfinished entry can go on at once; a right
  // one disables it again below.
  SetColl(true);
  if (beep != kElements || solved || ButtonGlows) co_return;
  if (userInput != combination) {
    for (int i = 0; i < static_cast<int>(indicators.size()); ++i) {
      // The index staggers the falls, so the marks drop one after another.
      if (MorseIndicator* m = indicators[i].get()) m->StartRoutine(m->FadeOut(i));
    }
    StartRoutine(BlobFade(false));
    Reset();
    co_return;
  }
  StartRoutine(RotateOpen());
  // The flag alone sets the spark off: its own Update runs the wire and then requests the answer.
  if (MorseSpark* s = mSpark.get()) s->isSparky = true;
  // Stays off while the spark travels, so that no press comes between the entry and its answer.
  SetColl(false);
  solved = true;
  beep = 0;
}

Routine MorseMachine::RotateOpen() {
  float time = 0;
  do {
    // Half a turn of the clock per second makes the lid take two seconds.
    time += 0.5f * Time::deltaTime();
    if (GameObject* lid = morseLid.get()) {
      lid->transform()->SetLocalRotation(Quaternion::Euler(0, 0, Mathf::SmoothStep(0, -130, time)));
    }
    co_await NextFrame();
  } while (time < 1);
}

Routine MorseMachine::BlobFade(bool fadeIn) {
  // The newest fade wins: an older one sees the changed number and ends. Starting from the current
  // alpha avoids a jump when a fade is interrupted.
  const int mine = ++fadeCall;
  SpriteRenderer* blob = blobSR.get();
  const float start = blob ? blob->color.a : 0;
  const float end = fadeIn ? blobAlpha : 0;
  float t = 0;
  while (t < 1 && mine == fadeCall) {
    t += 3 * Time::deltaTime();
    if (SpriteRenderer* b = blobSR.get())
      b->color = Color(1, 1, 1, Mathf::SmoothStep(start, end, t));
    co_await NextFrame();
  }
}

Routine MorseMachine::ShortDown() {
  AudioManager::Instance()->TriggerEvent("morse_beep_start", gameObject());
  SetSpeaker(true);
  if (MorseLamp* lamp = mLamp.get()) lamp->TurnHalfOff();
  co_await WaitForSeconds(shortTime);
  Stop();
}

Routine MorseMachine::LongDown() {
  AudioManager* audio = AudioManager::Instance();
  SetSpeaker(true);
  audio->TriggerEvent("steam_bulb_turn_on", gameObject());
  if (MorseLamp* lamp = mLamp.get()) lamp->TurnOn();
  // Tells Stop to add the bulb's sound, which a dot doesn't have.
  wasOn = true;
  audio->TriggerEvent("morse_beep_start", gameObject());
  co_await WaitForSeconds(longTime);
  Stop();
}

void MorseMachine::Stop() {
  AudioManager* audio = AudioManager::Instance();
  SetSpeaker(false);
  audio->TriggerEvent("morse_beep_stop", gameObject());
  if (MorseLamp* lamp = mLamp.get()) lamp->TurnOff();
  if (wasOn) {
    audio->TriggerEvent("steam_bulb_touch", gameObject());
    wasOn = false;
  }
}

Routine MorseMachine::WaitFor(float time) {
  const int call = currentCall;
  float waited = 0;
  // A changed call number ends the wait by the next frame. A tone already started is a separate
  // routine and still runs to its own Stop.
  while (waited < time && call == currentCall) {
    co_await NextFrame();
    waited += Time::deltaTime();
  }
}

Routine MorseMachine::MorseResponse() {
  SetColl(false);
  // Each request flips the parity: 0 to 1 plays, and a second request during play gives 2 and
  // stops. An answer that ends by itself also reaches 2, so the request after it plays as 3.
  currentCall += 1;
  if (currentCall % 2 == 0) {
    // A request while the answer plays stops it at its next element.
    NoTapWhileMorsing = false;
    SetColl(true);
    co_return;
  }
  const float now = Time::realtimeSinceStartup();
  // Within a second of the last start nothing plays; the key waits for the next request.
  if (now - lastPlayTime < kRequestGap) co_return;
  lastPlayTime = now;
  const int call = currentCall;
  // Made only after the early returns, so those paths don't change the call number again on
  // leaving.
  AnswerHold hold(this, call);
  if (GameObject* s = SwitchOn.get()) s->SetActive(true);
  co_await WaitFor(1);
  bool first = true;
  for (const Element e : kAnswer) {
    // The first element skips this test, so a stop during the opening second still lets one dot
    // sound.
    if (!first && currentCall != call) co_return;
    first = false;
    switch (e) {
      case Element::Dot:
        // The tone runs beside this wait: 0.15 seconds of sound within 0.35 leaves 0.2 of silence.
        // A dash leaves 0.25 of its 0.7.
        StartRoutine(ShortDown());
        co_await WaitFor(shortTime2);
        break;
      case Element::Dash:
        StartRoutine(LongDown());
        co_await WaitFor(longTime2);
        break;
      case Element::Pause:
        co_await WaitFor(shortTime2);
        break;
    }
  }
}

}  // namespace game
