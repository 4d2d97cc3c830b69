/*
 * Turns a press and release on one key into a number placed on the keypad's display. Update takes
 * the press through a raycast, and on a release near the same spot it counts the press with the
 * manager, shows the number, and only then reports the key. The fourth number starts a clearing
 * routine that switches the five keys' colliders off for a moment. If the object is disabled
 * meanwhile, two flags hand the unfinished clearing from OnDisable to OnEnable.
 */
#include "levels/level3/click_button.h"

#include "engine/camera/camera.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "framework/input/controll.h"
#include "framework/sound/audio_manager.h"
#include "levels/level3/button_manager.h"
#include "levels/level3/remote_destroy.h"

namespace game {

using namespace engine;

void ClickButton::Start() {
  if (GameObject* r = rendObj.get()) r->SetActive(false);
  if (GameObject* t = textObj.get()) t->SetActive(false);
}

std::array<GameObject*, 5> ClickButton::Buttons() const {
  return {Button1.get(), Button2.get(), Button3.get(), Button4.get(), Button5.get()};
}

void ClickButton::SetColliders(bool on) {
  for (GameObject* b : Buttons()) {
    if (!b) continue;
    if (Collider* c = b->GetComponent<Collider>()) c->SetEnabled(on);
  }
}

bool ClickButton::IveBeenTapped() const {
  Camera* cam = Camera::main();
  if (!cam) return false;
  RaycastHit hit;
  // The raycast reports the nearest collider, so anything in front of the key takes the tap, and a
  // key whose collider is off cannot be tapped.
  if (!Physics::Raycast(cam->ScreenPointToRay(Input::mousePosition()), hit, 10000.0f)) return false;
  return hit.collider && hit.collider->gameObject() == gameObject();
}

void ClickButton::PlaySound() {
  AudioManager::Instance()->TriggerEvent("press_phone", gameObject());
}

void ClickButton::Update() {
  // isActive holds from the press to the release, so a release counts for this key only when the
  // press began on it.
  if (Input::GetMouseButtonDown(0) && !isActive && IveBeenTapped()) {
    AudioManager::Instance()->TriggerEvent(eventPress, gameObject());
    isActive = true;
    mouseDownPosition = Controll::PointerPosition();
  }
  if (!Input::GetMouseButtonUp(0) || !isActive) return;
  // Moving the pointer past kTapPixels makes it a drag: nothing is placed or reported, and the
  // press is dropped.
  if (!Controll::FingerMoved(mouseDownPosition, kTapPixels)) {
    AudioManager::Instance()->TriggerEvent(eventRelease, gameObject());
    // The count comes before buttonPos is read below, where 1 picks spawnPoint1 and 4 picks
    // spawnPoint4; outside that range no number is shown.
    if (ButtonManager* m = butMan.get()) m->AddInt();
    if (buttonPos >= 1 && buttonPos <= 4) {
      const std::string& t = gameObject()->tag();
      GameObject* number = t == "C1"   ? Number1.get()
                           : t == "C2" ? Number2.get()
                           : t == "C3" ? Number3.get()
                           : t == "C4" ? Number4.get()
                           : t == "C5" ? Number5.get()
                                       : nullptr;
      Transform* spots[4] = {spawnPoint1.get(), spawnPoint2.get(), spawnPoint3.get(),
                             spawnPoint4.get()};
      Transform* at = spots[buttonPos - 1];
      if (number && at) {
        GameObject* shown = Instantiate(number, parent ? parent->transform() : nullptr, true);
        shown->transform()->SetPosition(at->position());
        shown->transform()->SetRotation(Quaternion::identity);
        shown->SetActive(true);
      }
      // The key takes no second press in the same round; the clearing turns the collider back on.
      if (Collider* c = GetComponent<Collider>()) c->SetEnabled(false);
      if (buttonPos == 4) Reset();
    }
    if (GameObject* r = rendObj.get()) r->SetActive(true);
    if (GameObject* x = textObj.get()) x->SetActive(true);
    PlaySound();
    if (ButtonManager* m = butMan.get()) m->ButtonPressed(button);
  }
  isActive = false;
  Debug::Log("{0}", buttonPos);
}

void ClickButton::Reset() {
  // ResetInt goes out at once, while the numbers stay visible for the 0.3 seconds that Clearing
  // waits.
  if (ButtonManager* m = butMan.get()) m->ResetInt();
  StartRoutine(Clearing());
}

Routine ClickButton::Clearing() {
  clearing_ = true;
  SetColliders(false);
  co_await WaitForSeconds(0.3f);
  clearing_ = false;
  for (RemoteDestroy* d :
       {destroy1.get(), destroy2.get(), destroy3.get(), destroy4.get(), destroy5.get()}) {
    if (d) d->Destroy();
  }
  SetColliders(true);
}

void ClickButton::OnDisable() {
  // The keypad's scene switched it off mid-clear: the clear finishes when it is back (its
  // numbers are hidden with it till then), so the keys never stay dead.
  if (!clearing_) return;
  clearing_ = false;
  clearCut_ = true;
}

void ClickButton::OnEnable() {
  if (!clearCut_) return;
  clearCut_ = false;
  if (RemoteDestroy* d = destroy1.get()) d->Destroy();
  SetColliders(true);
}

void ClickButton::Reset1() {
  // Removed on a win: its clearing ends with it and the numbers stay shown.
  clearing_ = false;
  engine::Destroy(this);
}

}  // namespace game
