/*
 * Turns a tap on one collider into a step back on the title. The tap event only records the press
 * through OwnTap; Update waits for the release, then hides the second step at once and leaves the
 * first to the callback given to ShowImage.
 */
#include "interface/back_to_experience_piece.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "framework/input/controll.h"
#include "framework/input/own_tap.h"
#include "framework/sound/audio_manager.h"
#include "interface/experience_anim.h"

namespace game {

using namespace engine;

void BackToExperiencePiece::Awake() {
  if (!col) col = GetComponent<Collider>();
}

void BackToExperiencePiece::OnEnable() {
  Controll::onTappedCollider.Add(this, [this](Collider* collider, bool tapStart) {
    Controll_onTappedCollider(collider, tapStart);
  });
}

void BackToExperiencePiece::OnDisable() {
  Controll::onTappedCollider.Remove(this);
  // Drops a held press, so it cannot complete as a tap after the next enable.
  isActive = false;
}

void BackToExperiencePiece::Controll_onTappedCollider(Collider* collider, bool tapStart) {
  OwnTap::Press(collider, tapStart, col.get(), isActive, mouseDownPosition);
}

void BackToExperiencePiece::Update() {
  if (!OwnTap::Released(isActive, mouseDownPosition, kTapPixels)) return;
  if (ExperienceAnim* anim = ExperienceAnim::Inst())
    AudioManager::Instance()->TriggerEvent("intr_press_iso", anim->gameObject());
  // The callback captures this copy rather than `this`, so it does not depend on this component
  // still existing when it runs.
  Ref<GameObject> first = step1;
  ExperienceAnim::ShowImage([first] {
    if (GameObject* s = first.get()) s->SetActive(true);
  });
  if (GameObject* s = step2.get()) s->SetActive(false);
}

}  // namespace game
