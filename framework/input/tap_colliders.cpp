#include "framework/input/tap_colliders.h"

#include "engine/core/debug.h"
#include "engine/physics/collider.h"
#include "framework/core/string_pimp.h"
#include "framework/input/controll.h"

namespace game {

using namespace engine;

namespace {
// Takes the object's own collider when none is set; the message (the same words in all
// three bases) names the object.
void FindCollider(Component* self, Ref<Collider>& myCollider) {
  if (!myCollider) myCollider = self->GetComponent<Collider>();
  if (!myCollider) {
    Debug::Log(StringPimp::B_Red("{0} is missing it's TapUpCollider!"), self->gameObject()->name());
  }
}
}  // namespace

void TapCollider::OnEnable() {
  FindCollider(this, myCollider);
  Controll::onTappedCollider.Add(
      this, [this](Collider* c, bool start) { Controll_onTappedCollider(c, start); });
  Controll::onTapUp.Add(this, [this] { Controll_onTapUp(); });
  OnEnabled();
}

void TapCollider::OnDisable() {
  Controll::onTappedCollider.Remove(this);
  Controll::onTapUp.Remove(this);
  OnDisabled();
}

void TapCollider::Controll_onTappedCollider(Collider* collider, bool tapStart) {
  if (!collider || collider != myCollider.get()) return;
  if (tapStart) {
    clickHasStartedOnCollider = true;
    TapReaction(false);
  } else if (clickHasStartedOnCollider) {
    TapReaction(true);
  }
}

void TapUpCollider::OnEnable() {
  FindCollider(this, myCollider);
  Controll::onTappedCollider.Add(
      this, [this](Collider* c, bool start) { Controll_onTappedCollider(c, start); });
  Controll::onTapUp.Add(this, [this] { Controll_onTapUp(); });
  OnEnabled();
}

void TapUpCollider::OnDisable() {
  Controll::onTappedCollider.Remove(this);
  Controll::onTapUp.Remove(this);
  OnDisabled();
}

void TapUpCollider::Controll_onTappedCollider(Collider* collider, bool tapStart) {
  if (!collider || collider != myCollider.get()) return;
  if (tapStart) {
    clickHasStartedOnCollider = true;
  } else if (clickHasStartedOnCollider) {
    TapReaction();
  }
}

void TapDownCollider::OnEnable() {
  FindCollider(this, myCollider);
  Controll::onTappedCollider.Add(
      this, [this](Collider* c, bool start) { Controll_onTappedCollider(c, start); });
  OnEnabled();
}

void TapDownCollider::OnDisable() {
  Controll::onTappedCollider.Remove(this);
  OnDisabled();
}

void TapDownCollider::Controll_onTappedCollider(Collider* collider, bool tapStart) {
  if (collider && collider == myCollider.get() && tapStart) TapReaction();
}

}  // namespace game
