/*
 * Takes a key through its cycle: Setup draws its symbol on the raised and the pressed face, and a
 * release locks the key down and hands the symbol to the phone. The key then stays down with its
 * collider off until Reset raises it. The phone's static solved flag keeps it dead both at setup
 * and at a tap.
 */
#include "levels/level3/phone_button.h"

#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/text/typeset_base.h"
#include "framework/sound/audio_manager.h"
#include "levels/level3/phone.h"

namespace game {

using namespace engine;

void PhoneButton::Setup(char symbol, Phone* phone) {
  mySymbol = symbol;
  manager = phone;
  TypesetBase* up = upText.get();
  TypesetBase* down = downText.get();
  // The offsets always count from the scene's places, however often the key is set up.
  if (!placed_) {
    placed_ = true;
    if (up) upTextPos_ = up->transform()->localPosition();
    if (down) downTextPos_ = down->transform()->localPosition();
  }
  // A '*' lands 0.43 below the stored place and a '#' 0.08, while other symbols go back to that
  // place exactly, so a changed symbol leaves no shift behind.
  const float drop = symbol == '*' ? 0.43f : symbol == '#' ? 0.08f : 0.0f;
  const std::string_view text(&symbol, 1);
  if (up) {
    up->SetText(text);
    up->transform()->SetLocalPosition(upTextPos_ + Vector3::down * drop);
  }
  if (down) {
    down->SetText(text);
    down->transform()->SetLocalPosition(downTextPos_ + Vector3::down * drop);
  }
  if (Phone::IsSolved) SetCollider(false);
}

void PhoneButton::Reset() {
  if (GameObject* u = upButton.get()) u->SetActive(true);
  if (GameObject* d = downButton.get()) d->SetActive(false);
  SetCollider(true);
}

void PhoneButton::SetCollider(bool on) {
  Collider* c = myCollider.get();
  if (!c) c = GetComponent<Collider>();
  if (c) c->SetEnabled(on);
}

void PhoneButton::TapReaction(bool up) {
  Phone* phone = manager.get();
  // An empty code counts as full at zero presses, so the keys then neither sound nor dial.
  if (!phone || phone->PressedEnoughButtons() || Phone::IsSolved) return;
  AudioManager::Instance()->TriggerEvent(up ? eventRelease : eventPress, gameObject());
  if (!up) return;
  SetCollider(false);
  if (GameObject* u = upButton.get()) u->SetActive(false);
  if (GameObject* d = downButton.get()) d->SetActive(true);
  AudioManager::Instance()->TriggerEvent("press_phone", gameObject());
  phone->ButtonPressed(mySymbol);
}

}  // namespace game
