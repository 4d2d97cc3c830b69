/*
 * Narrows the input service's tap events down to one collider and turns them into the TapStarted
 * and TapEnded hooks that the derived bases override.
 */
#include "framework/input/tap_colliders.h"

#include "engine/core/debug.h"
#include "engine/physics/collider.h"
#include "framework/core/string_pimp.h"
#include "framework/input/controll.h"

namespace game {

using namespace engine;

void TapColliderCore::OnEnable() {
  if (!myCollider) myCollider = GetComponent<Collider>();
  if (!myCollider) {
    // The same words for all three bases.
    Debug::Log(StringPimp::B_Red("{0} is missing it's TapUpCollider!"), gameObject()->name());
  }
  Controll::onTappedCollider.Add(
      this, [this](Collider* c, bool start) { Controll_onTappedCollider(c, start); });
  if (waitsForRelease_) Controll::onTapUp.Add(this, [this] { Controll_onTapUp(); });
  OnEnabled();
}

void TapColliderCore::OnDisable() {
  Controll::onTappedCollider.Remove(this);
  if (waitsForRelease_) Controll::onTapUp.Remove(this);
  OnDisabled();
}

void TapColliderCore::Controll_onTappedCollider(Collider* collider, bool tapStart) {
  if (!collider || collider != myCollider.get()) return;
  if (tapStart) {
    if (waitsForRelease_) clickHasStartedOnCollider = true;
    TapStarted();
  } else if (waitsForRelease_ && clickHasStartedOnCollider) {
    // The flag stays set here and is cleared by Controll_onTapUp, so the release must arrive
    // through onTappedCollider before onTapUp. A release whose press began elsewhere is dropped.
    TapEnded();
  }
}

}  // namespace game
