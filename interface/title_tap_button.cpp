#include "interface/title_tap_button.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "framework/input/controll.h"
#include "framework/input/own_tap.h"

namespace game {

using namespace engine;

void TitleTapButton::OnEnable() {
  col = GetComponent<Collider>();
  if (!col) {
    Debug::LogWarning("{0}: no collider on its object; the button takes no taps",
                      gameObject()->name());
  }
  Controll::onTappedCollider.Add(this, [this](Collider* collider, bool tapStart) {
    Controll_onTappedCollider(collider, tapStart);
  });
}

void TitleTapButton::OnDisable() {
  Controll::onTappedCollider.Remove(this);
  // A press pending while the button is hidden would otherwise be acted on by some later
  // release near the old press, and would keep the button from taking a fresh press.
  isActive = false;
}

void TitleTapButton::Controll_onTappedCollider(Collider* collider, bool tapStart) {
  OwnTap::Press(collider, tapStart, col.get(), isActive, mouseDownPosition);
}

void TitleTapButton::Update() {
  if (OwnTap::Released(isActive, mouseDownPosition, kTapPixels)) TapAction();
}

}  // namespace game
