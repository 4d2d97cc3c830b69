/*
 * Collects a dialled code and judges it when the cup is touched. Start picks the sister's code and
 * symbols and deals them to the keys; ButtonPressed then fills one slot per press, and CupTouched
 * either solves the phone or starts the wipe. The entry lives in buttonCount and correctBut, and
 * cupCall lets a new cup swing replace the running one.
 */
#include "levels/level3/phone.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/platform/application.h"
#include "framework/cameras/vertical_swipe_cam.h"
#include "framework/core/sister_set.h"
#include "framework/input/cut_scene.h"
#include "framework/save/save_system.h"
#include "framework/sound/audio_manager.h"
#include "levels/level3/bird_beak_anim.h"
#include "levels/level3/ladder.h"
#include "levels/level3/phone_button.h"
#include "levels/level3/phone_slot.h"
#include "levels/level3/phone_texts.h"
#include "levels/level3/start_animation.h"

namespace game {

using namespace engine;

// Checks the sizes once, so that Start and ButtonPressed can index symbols and slots without
// testing them again.
bool Phone::Fits(const std::string& symbols) const {
  const char* why = nullptr;
  if (symbols.size() < buttons.size()) {
    why = "fewer key symbols than keys";
  } else if (slots.size() < code.size()) {
    why = "fewer slots than the code is long";
  } else {
    // Only as many symbols as there are keys are searched, because Start never deals out the rest.
    const std::string_view keys(symbols.data(), buttons.size());
    for (char c : code) {
      if (keys.find(c) == std::string_view::npos) {
        why = "a code symbol that no key has";
        break;
      }
    }
  }
  if (!why) return true;
  Debug::LogWarning("Phone '{0}': {1}; the phone does not set up", gameObject()->name(), why);
  return false;
}

void Phone::Start() {
  // OnEnable runs before the first Start, when no code is chosen yet; this flag keeps it from
  // judging an entry then.
  started_ = true;
  const bool first = SisterSet::Brenna();
  code = first ? brennaCode : isoldeCode;
  const std::string& symbols = first ? brennaButtons : isoldeButtons;
  ready_ = Fits(symbols);
  if (!ready_) {
    // A phone that cannot be dialled right takes no taps at all.
    for (const auto& b : buttons) {
      if (PhoneButton* k = b.get()) k->SetEnabled(false);
    }
    return;
  }
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    if (PhoneButton* k = buttons[i].get()) k->Setup(symbols[i], this);
  }
  if (PhoneTexts* t = texts.get()) t->Setup(symbols.substr(0, buttons.size()));
  // Must come before the solved entry is restored, since it empties the slots and the count.
  Reset();
  if (VerticalSwipeCam* c = cam.get()) c->SetSwipeAllow(this);
  if (!IsSolved) return;
  for (std::size_t i = 0; i < code.size(); ++i) {
    if (PhoneSlot* s = slots[i].get()) s->SetSymbol(code[i]);
  }
  buttonCount = static_cast<int>(code.size());
  if (PhoneTexts* t = texts.get()) t->AlreadySolved(code);
  if (Ladder* l = ladder.get()) l->AlreadySolved();
  if (!first) {
    // For the second sister the bird's beak, not the phone, decides about swiping once the phone
    // is solved.
    if (VerticalSwipeCam* c = cam.get()) c->SetSwipeAllow(birdBeakAnim.get());
  }
}

void Phone::OnEnable() {
  // Back in the room with a full entry waiting: the cup asks to be touched again.
  if (started_ && ready_ && buttonCount > 0 && PressedEnoughButtons() && !IsSolved) {
    StartRoutine(RotateCup(2, true));
  }
}

void Phone::OnDisable() {
  // Leaving mid-wipe: the routine is cut off (its input block with it), so the wipe
  // finishes here rather than leaving a vanished entry behind.
  if (wrongRunning_) {
    wrongRunning_ = false;
    Reset();
  }
  // The routine that would end the ringing is cut off too, so its animation is stopped here.
  if (ringing_) {
    ringing_ = false;
    if (StartAnimation* a = sAnim.get()) a->DontAnimate();
  }
  if (GameObject* c = cup.get()) c->transform()->SetRotation(Quaternion::identity);
}

bool Phone::CanSwipe() { return IsSolved && !Ladder::MovingDown; }

void Phone::Reset() {
  correctBut = true;
  buttonCount = 0;
  for (const auto& b : buttons) {
    if (PhoneButton* k = b.get()) k->Reset();
  }
  for (const auto& s : slots) {
    if (PhoneSlot* p = s.get()) p->Clear();
  }
  if (PhoneTexts* t = texts.get()) t->Clear();
  for (const auto& l : butLights) {
    if (GameObject* g = l.get()) g->SetActive(true);
  }
}

void Phone::AutoSolve() {
  // Set before the presses: with shift still held, ButtonPressed would otherwise call AutoSolve
  // again without end.
  autoSolve = true;
  Reset();
  for (char c : code) ButtonPressed(c);
}

void Phone::ButtonPressed(char symbol) {
  if (!ready_) return;
  if (Application::isEditor() && Input::GetKey(KeyCode::LeftShift) && !autoSolve) {
    AutoSolve();
    return;
  }
  if (IsSolved || PressedEnoughButtons()) return;
  // One wrong symbol spoils the entry until Reset. With code 123 and entry 193, the 9 clears the
  // flag and the matching 3 doesn't set it again. The player learns of it only at the cup.
  if (symbol != code[static_cast<std::size_t>(buttonCount)]) correctBut = false;
  if (PhoneSlot* s = slots[static_cast<std::size_t>(buttonCount)].get()) s->SetSymbol(symbol);
  if (PhoneTexts* t = texts.get()) t->Show(symbol, true);
  AudioManager::Instance()->TriggerEvent("phone_spill_letters", gameObject());
  buttonCount += 1;
  const bool full = PressedEnoughButtons();
  // The last symbol starts a small swing that repeats to invite a touch; earlier ones give a
  // single wider swing.
  StartRoutine(full ? RotateCup(2, true) : RotateCup(3, false));
  if (!full) return;
  for (const auto& l : butLights) {
    if (GameObject* g = l.get()) g->SetActive(false);
  }
}

void Phone::CupTouched() {
  if (!ready_ || IsSolved) return;
  // Touching the cup before the entry is full counts as a wrong entry as well.
  if (!PressedEnoughButtons() || !correctBut) {
    StartRoutine(WrongEntry());
    return;
  }
  // Also ends the repeating cup swing, which tests this flag. It is saved before the ringing, so
  // leaving during the ring keeps the solution.
  IsSolved = true;
  SaveSystem::Save();
  if (!SisterSet::Brenna()) {
    if (VerticalSwipeCam* c = cam.get()) c->SetSwipeAllow(birdBeakAnim.get());
  }
  if (StartAnimation* a = sAnim.get()) a->Animate();
  AudioManager::Instance()->TriggerEvent("phone_ring", gameObject());
  StartRoutine(StopRinging());
  if (Ladder* l = ladder.get()) l->MoveDown();
}

Routine Phone::StopRinging() {
  ringing_ = true;
  co_await WaitForSeconds(1);
  ringing_ = false;
  if (StartAnimation* a = sAnim.get()) a->DontAnimate();
}

Routine Phone::WrongEntry() {
  CutScene::Block block;
  // While this is set, OnDisable knows that it must finish the wipe itself.
  wrongRunning_ = true;
  AudioManager::Instance()->TriggerEvent("gen_negative", gameObject());
  if (PhoneTexts* t = texts.get()) t->StartRoutine(t->VanishAnim());
  // Takes over from the repeating swing by raising cupCall, and lasts 0.4 seconds; Reset follows
  // 0.3 later.
  co_await RotateCup(5, false);
  co_await WaitForSeconds(0.3f);
  wrongRunning_ = false;
  block.End();
  Reset();
}

Routine Phone::RotateCup(float angle, bool repeat) {
  cupCall += 1;
  const int call = cupCall;
  const Quaternion r = Quaternion::AngleAxis(angle, Vector3::forward);
  do {
    for (float t = 0; t < 2;) {
      if (cupCall != call) co_return;
      t += 5 * Time::deltaTime();
      if (GameObject* c = cup.get()) {
        // PingPong turns t from 0 to 2 into 0, 1, 0, so each pass tilts the cup out and back.
        c->transform()->SetRotation(
            Quaternion::Slerp(Quaternion::identity, r, Mathf::PingPong(t, 1)));
      }
      co_await NextFrame();
    }
  } while (repeat && PressedEnoughButtons() && !IsSolved && cupCall == call);
}

}  // namespace game
