/*
 * Takes the bird from a held pose to full movement. Start collects the moving parts and either
 * starts them at once, when the wheel puzzle is solved, or freezes the animator. WakeUp lets the
 * animator run, and EnableAnim, reached by name from the clip, hands over to the parts and
 * switches the animator off.
 */
#include "levels/level3/mech_anim_enable.h"

#include "engine/animation/animator.h"
#include "engine/core/bindings.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "framework/sound/audio_manager.h"
#include "levels/level3/i_mech_anim.h"
#include "levels/level3/wheel_name_manager.h"

namespace game {

using namespace engine;

void MechAnimEnable::RegisterClipEvents() {
  // The static's initializer runs on the first call only, so later calls do not register the name
  // again.
  static const bool once = [] {
    Bindings::Register<MechAnimEnable>(
        "EnableAnim", static_cast<void (MechAnimEnable::*)()>(&MechAnimEnable::EnableAnim));
    return true;
  }();
  (void)once;
}

void MechAnimEnable::Start() {
  anims.clear();
  for (const auto& r : mechAnims) {
    GameObject* go = r.get();
    if (!go) continue;
    for (Component* c : go->GetComponents<Component>()) {
      if (auto* part = dynamic_cast<IMechAnim*>(c)) {
        anims.push_back(part);
        // One part per object: the first component that implements IMechAnim is taken.
        break;
      }
    }
  }
  // The parts must be collected before this, since EnableAnim starts only those already in anims.
  if (WheelNameManager::IsSolved) {
    EnableAnim();
    return;
  }
  if (Animator* a = animator.get()) {
    // A step of zero time applies the pose without advancing the clip; disabling the animator then
    // holds it.
    a->Update(0);
    a->SetEnabled(false);
  }
}

void MechAnimEnable::EnableAnim() {
  AudioManager::Instance()->TriggerEvent("bird_movement_start", gameObject());
  activeAnim = true;
  for (IMechAnim* part : anims) part->EnableAnim(true);
  if (Animator* a = animator.get()) a->SetEnabled(false);
  transform()->SetLocalPosition(Vector3::zero);
}

void MechAnimEnable::WakeUp() {
  if (Animator* a = animator.get()) a->SetEnabled(true);
  resetWhenDone = true;
}

void MechAnimEnable::LateUpdate() {
  const Animator* a = animator.get();
  // Once woken, the bird is kept at its local origin whenever the animator is not driving it.
  if (resetWhenDone && (!a || !a->enabled()) && transform()->localPosition() != Vector3::zero) {
    transform()->SetLocalPosition(Vector3::zero);
  }
}

void MechAnimEnable::OnEnable() {
  if (activeAnim) AudioManager::Instance()->TriggerEvent("bird_movement_start", gameObject());
}

void MechAnimEnable::StopBirdSound() {
  AudioManager::Instance()->TriggerEvent("bird_movement_stop", gameObject());
}

}  // namespace game
