/*
 * Every target carrying this component polls the pointer for itself, but the turning is done by
 * the wings it refers to. A tap passes from Update to Open or Close on each wing, which starts a
 * timed routine there. The routine raises isOpening or isClosing, and that wing's own Update turns
 * it a step per frame until the routine lowers the flag.
 */
#include "puzzles/click_lid.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "framework/input/controll.h"
#include "framework/sound/audio_manager.h"
#include "puzzles/turn_control.h"

namespace game {

using namespace engine;

bool ClickLid::IveBeenTapped() const {
  return TurnControl::IveBeenTapped(GetComponent<Collider>());
}

void ClickLid::Open() { StartRoutine(RotateOpenPlease()); }
void ClickLid::Close() { StartRoutine(RotateClosePlease()); }

void ClickLid::Start() {
  isClosed = true;
  if (!Left || !Right) {
    Debug::LogWarning("ClickLid on {0}: a wing is missing; a tap moves only the other",
                      gameObject()->name());
  }
}

void ClickLid::TurnTowards(const Transform* target, float maxDegrees) {
  if (!target) return;
  transform()->SetRotation(
      Quaternion::RotateTowards(transform()->rotation(), target->rotation(), maxDegrees));
}

void ClickLid::Update() {
  // At speed 1 a frame of 0.02 s gives 0.2 degrees, and the 0.8 s turn covers about 8, so a wider
  // swing needs a higher speed.
  const float step = speed * Time::deltaTime() * kDegreesPerSpeed;
  if (isOpening) TurnTowards(targetOpen.get(), step);
  if (isClosing) TurnTowards(targetClosed.get(), step);

  if (Input::GetMouseButtonDown(0) && !isActive && IveBeenTapped()) {
    isActive = true;
    mouseDownPosition = Controll::PointerPosition();
    AudioManager::Instance()->TriggerEvent("intr_press_bre", gameObject());
  }
  if (Input::GetMouseButtonUp(0) && isActive) {
    // Cleared before the drag check, since the early return would otherwise leave the target held
    // and deaf to the next press.
    isActive = false;
    if (Controll::FingerMoved(mouseDownPosition, kTapPixels)) return;
    AudioManager::Instance()->TriggerEvent("intr_release_bre", gameObject());
    // This target's own flag decides, not the wings': a target that never turns always
    // opens.
    const bool open = isClosed;
    for (ClickLid* wing : {Left.get(), Right.get()}) {
      if (!wing) continue;
      if (open) {
        wing->Open();
      } else {
        wing->Close();
      }
    }
  }
}

void ClickLid::BackButtonTappable(bool on) {
  GameObject* back = backButton.get();
  if (!back) return;
  if (Collider* c = back->GetComponent<Collider>()) c->SetEnabled(on);
}

Routine ClickLid::RotateOpenPlease() {
  isOpening = true;
  BackButtonTappable(false);
  AudioManager::Instance()->TriggerEvent("bre_drag_cuck", gameObject());
  // Time ends the turn, not the angle: a wing short of its pose when the wait is over stays where
  // it is.
  co_await WaitForSeconds(kTurnSeconds);
  BackButtonTappable(true);
  isOpening = false;
  isClosed = false;
}

Routine ClickLid::RotateClosePlease() {
  isClosing = true;
  BackButtonTappable(false);
  AudioManager::Instance()->TriggerEvent("bre_drag_cuck", gameObject());
  co_await WaitForSeconds(kTurnSeconds);
  BackButtonTappable(true);
  isClosing = false;
  isClosed = true;
}

}  // namespace game
