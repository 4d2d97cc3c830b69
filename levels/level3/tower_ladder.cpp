/*
 * A press is recorded by the tap handler and judged on release in the update, which starts the
 * ladder and a timed wait. Landed ends that wait, either from the routine or from OnDisable, and
 * waiting_ makes sure it runs once for each descent.
 */
#include "levels/level3/tower_ladder.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "framework/cameras/vertical_swipe_cam.h"
#include "framework/input/controll.h"
#include "levels/level3/ladder.h"
#include "levels/level3/tower_text.h"

namespace game {

using namespace engine;

void TowerLadder::OnEnable() {
  if (isOld) {
    // The tower's texts replay whenever its content comes back.
    if (TowerText* t = text.get()) t->Show();
  } else if (VerticalSwipeCam* cam = vCam.get()) {
    // Until this ladder is down, the camera may climb no higher than this ladder's own limit.
    cam->max = curMaxCam;
  }
  Controll::onTappedCollider.Add(this, [this](Collider* c, bool tapStart) {
    if (!tapStart || isActive || !c || c != col.get()) return;
    isActive = true;
    mouseDownPosition = Controll::PointerPosition();
  });
  col = GetComponent<Collider>();
}

void TowerLadder::OnDisable() {
  Controll::onTappedCollider.Remove(this);
  isActive = false;
  // Left mid-wait: the routine ends with the object, so its end is kept here and input
  // is never left blocked.
  if (waiting_) Landed();
}

void TowerLadder::Update() {
  if (!isActive || !Input::GetMouseButtonUp(0)) return;
  isActive = false;
  // A release far from the press counts as a swipe, so the ladder stays up.
  if (Controll::FingerMoved(mouseDownPosition, kTapPixels)) return;
  LadderMoving = true;
  if (Ladder* l = ladder.get()) l->MoveDown();
  if (TowerText* t = text.get()) t->Show();
  waiting_ = true;
  StartRoutine(Wait());
  // With its collider off, the lowered ladder takes no second tap.
  if (Collider* c = col.get()) c->SetEnabled(false);
}

Routine TowerLadder::Wait() {
  co_await WaitForSeconds(kWait);
  // If OnDisable has already landed the ladder, nothing is left to do here.
  if (waiting_) Landed();
}

void TowerLadder::Landed() {
  waiting_ = false;
  if (!isOld) {
    if (VerticalSwipeCam* cam = vCam.get()) cam->max = maxCam;
  }
  if (!isLast) {
    if (GameObject* next = nextLadder.get()) next->SetActive(true);
  }
  LadderMoving = false;
  isOld = true;
}

void TowerLadder::DestroyScriptInstance() { Destroy(this); }

}  // namespace game
