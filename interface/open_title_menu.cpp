/*
 * A matching press sets a flag, and the next Update shows the menu if the button is still down.
 * Update then clears the flag in either case, so an old press cannot open the menu later.
 */
#include "interface/open_title_menu.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "framework/input/controll.h"

namespace game {

using namespace engine;

void OpenTitleMenu::OnEnable() {
  Controll::onTappedCollider.Add(this, [this](Collider* collider, bool tapStart) {
    Controll_onTappedCollider(collider, tapStart);
  });
}

void OpenTitleMenu::OnDisable() {
  Controll::onTappedCollider.Remove(this);
  isActive = false;
}

void OpenTitleMenu::Controll_onTappedCollider(Collider* collider, bool tapStart) {
  if (tapStart && !isActive && collider != nullptr && collider == col.get()) isActive = true;
}

void OpenTitleMenu::Update() {
  if (Input::GetMouseButton(0) && isActive) {
    if (GameObject* m = menu.get()) m->SetActive(true);
  }
  isActive = false;
}

}  // namespace game
