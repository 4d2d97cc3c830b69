/*
 * Plays a three-sign Morse letter when its button is tapped. The press marks the button active and
 * disables the colliders of the listed buttons; the release in Update either starts MorseCode or
 * gives the colliders back. MorseCode steps the machine through the signs with the light on, then
 * restores the colliders. Each way out must enable them again, or the buttons stop responding.
 */
#include "levels/level3/morse_button.h"

#include <array>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "framework/input/controll.h"
#include "framework/sound/audio_manager.h"
#include "levels/level3/morse_machine.h"

namespace game {

using namespace engine;

// True stands for a dash and false for a dot, so C1 gives dash, dot, dot. An unknown tag returns
// false and leaves out untouched.
bool MorseButton::CodeOf(std::string_view tag, bool (&out)[3]) {
  struct Letter {
    std::string_view tag;
    bool code[3];
  };
  // D, U, R, S, K and O.
  static constexpr std::array<Letter, 6> kLetters{{{"C1", {true, false, false}},
                                                   {"C2", {false, false, true}},
                                                   {"C3", {false, true, false}},
                                                   {"C4", {false, false, false}},
                                                   {"C5", {true, false, true}},
                                                   {"C6", {true, true, true}}}};
  for (const Letter& l : kLetters) {
    if (l.tag == tag) {
      for (int i = 0; i < 3; ++i) out[i] = l.code[i];
      return true;
    }
  }
  return false;
}

void MorseButton::OnEnable() {
  col = GetComponent<Collider>();
  Controll::onTappedCollider.Add(this, [this](Collider* c, bool tapStart) {
    // Only the start of a tap on this button's own collider counts, and not while a press is
    // already held.
    if (!tapStart || isActive || !c || c != col.get()) return;
    AudioManager::Instance()->TriggerEvent("intr_press_bre", gameObject());
    isActive = true;
    mouseDownPosition = Controll::PointerPosition();
    SetColliders(false);
  });
}

void MorseButton::OnDisable() {
  Controll::onTappedCollider.Remove(this);
  // Leaving mid-code cuts the code off: the buttons must not stay dead.
  if (isActive || playing_) {
    isActive = false;
    playing_ = false;
    if (GameObject* light = buttonLight.get()) light->SetActive(false);
    SetColliders(true);
  }
}

void MorseButton::SetColliders(bool on) {
  for (const auto& b : button) {
    if (GameObject* go = b.get()) {
      if (BoxCollider* box = go->GetComponent<BoxCollider>()) box->SetEnabled(on);
    }
  }
}

void MorseButton::Update() {
  if (!isActive || !Input::GetMouseButtonUp(0)) return;
  bool code[3];
  // A finger that moved too far is no tap. The code array is filled only when CodeOf succeeds, so
  // it is read in this branch alone.
  if (!Controll::FingerMoved(mouseDownPosition, kTapPixels) && CodeOf(tag(), code)) {
    if (GameObject* light = buttonLight.get()) light->SetActive(true);
    StartRoutine(MorseCode(code[0], code[1], code[2]));
  } else {
    SetColliders(true);
  }
  isActive = false;
}

Routine MorseButton::MorseCode(bool first, bool second, bool third) {
  playing_ = true;
  for (const bool dash : {first, second, third}) {
    // The lever movement runs as a routine on the machine itself, so it is started only while the
    // machine is active.
    if (MorseMachine* m = morseMac.get(); m && m->gameObject()->activeInHierarchy()) {
      m->StartRoutine(dash ? m->LongDown() : m->ShortDown());
    }
    // The wait does not depend on the machine, so the light and the colliders keep the same timing
    // when it is hidden.
    co_await WaitForSeconds(dash ? longTime : shortTime);
  }
  playing_ = false;
  if (GameObject* light = buttonLight.get()) light->SetActive(false);
  AudioManager::Instance()->TriggerEvent("morse_button_release", gameObject());
  SetColliders(true);
}

}  // namespace game
