/*
 * A tap on the moth's own collider latches a flag in the input callback. From then on Update
 * carries the object toward its target frame by frame, while a routine started once flaps the
 * wings, waits, reports to the manager and destroys the body.
 */
#include "levels/level1/click_moth.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "framework/input/controll.h"
#include "levels/level1/moth_wing.h"
#include "levels/level1/steam_moth_manager.h"

namespace game {

using namespace engine;

void ClickMoth::OnEnable() {
  moth = GetComponent<Collider>();
  Controll::onTappedCollider.Add(this, [this](Collider* c, bool tapStart) {
    if (tapStart && c && c == moth.get()) touch = true;
  });
}

void ClickMoth::OnDisable() { Controll::onTappedCollider.Remove(this); }

void ClickMoth::Update() {
  if (!touch) return;
  if (const Transform* goal = target.get()) {
    transform()->SetPosition(
        Vector3::MoveTowards(transform()->position(), goal->position(), speed * Time::deltaTime()));
  }
  // The touch flag stays set, so this second flag keeps later frames from starting another routine
  // and reporting the moth twice.
  if (!flightStarted_) {
    flightStarted_ = true;
    StartRoutine(FlyAway());
  }
}

Routine ClickMoth::FlyAway() {
  for (const Ref<MothWing>& wing : mWing) {
    if (MothWing* w = wing.get()) w->Fly();
  }
  co_await WaitForSeconds(kReportDelay);
  if (SteamMothManager* manager = smMan.get()) manager->MothDone();
  if (GameObject* b = body.get()) Destroy(b);
}

}  // namespace game
