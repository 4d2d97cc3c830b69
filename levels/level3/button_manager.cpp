/*
 * Checks a four-press code on five keys. ButtonPressed counts the presses and only remembers that
 * one was wrong, so the verdict falls on the fourth. A right code switches the key colliders off;
 * a wrong one runs WrongAnswer, which locks keys and back button for a short buzz and then calls
 * Reset for a new try.
 */
#include "levels/level3/button_manager.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "framework/sound/audio_manager.h"

namespace game {

using namespace engine;
using B = ClickButton::Button;

std::array<ClickButton*, 5> ButtonManager::Clicks() const {
  return {clickBut1.get(), clickBut2.get(), clickBut3.get(), clickBut4.get(), clickBut5.get()};
}

void ButtonManager::SetColliders(bool on) {
  for (GameObject* b :
       {Button1.get(), Button2.get(), Button3.get(), Button4.get(), Button5.get()}) {
    if (!b) continue;
    if (Collider* c = b->GetComponent<Collider>()) c->SetEnabled(on);
  }
}

void ButtonManager::SetBackCollider(bool on) {
  if (GameObject* b = BackButton.get()) {
    if (Collider* c = b->GetComponent<Collider>()) c->SetEnabled(on);
  }
}

void ButtonManager::AddInt() {
  for (ClickButton* c : Clicks()) {
    if (c) c->AddInt();
  }
}

void ButtonManager::ResetInt() {
  for (ClickButton* c : Clicks()) {
    if (c) c->ResetInt();
  }
}

void ButtonManager::PlaySoundWrong() {
  AudioManager::Instance()->TriggerEvent("gen_negative", gameObject());
}

void ButtonManager::ButtonPressed(ClickButton::Button buttonType) {
  const int c = ++buttonCount;
  // Pressing 1, 3, 2, 4 clears correctBut at the second press, yet nothing shows until the fourth.
  // Button5 fits no position and spoils any try.
  if ((c == 1 && buttonType != B::Button1) || (c == 2 && buttonType != B::Button2) ||
      (c == 3 && buttonType != B::Button3)) {
    correctBut = false;
  }
  if (c != 4) return;
  if (buttonType == B::Button4 && correctBut) {
    Debug::Log("YOU WIN");
    for (ClickButton* b : Clicks()) {
      if (b) b->Reset1();
    }
    SetColliders(false);
    return;
  }
  StartRoutine(WrongAnswer());
}

Routine ButtonManager::WrongAnswer() {
  // Raised before the wait, so OnDisable can tell that a buzz was cut off and undo the lock.
  wrong_ = true;
  SetColliders(false);
  SetBackCollider(false);
  PlaySoundWrong();
  co_await WaitForSeconds(0.3f);
  wrong_ = false;
  SetBackCollider(true);
  Reset();
}

void ButtonManager::OnDisable() {
  // Switched off mid-buzz: the way out and the keys come back.
  if (!wrong_) return;
  wrong_ = false;
  SetBackCollider(true);
  Reset();
}

void ButtonManager::Reset() {
  buttonCount = 0;
  for (ClickButton* b : Clicks()) {
    if (b) b->Correct();
  }
  // Must be true again before the keys come back, or the next try would fail whatever is pressed.
  correctBut = true;
  for (GameObject* g :
       {Button1On.get(), Button2On.get(), Button3On.get(), Button4On.get(), Button5On.get(),
        Text1.get(), Text2.get(), Text3.get(), Text4.get(), Text5.get()}) {
    if (g) g->SetActive(false);
  }
  SetColliders(true);
}

}  // namespace game
