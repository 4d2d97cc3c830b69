/*
 * Casts a ray through the pointer each frame and keeps at most one listed button enlarged. Start
 * records every button's scale and index, Update moves the enlargement from the old button to the
 * new one, and Restore puts a button back to its recorded scale.
 */
#include "interface/menu_hover.h"

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"
#include "framework/core/game_manager.h"

namespace game {

using namespace engine;

void MenuHover::Start() {
  if (GameManager::IsHandheldPlatform()) {
    SetEnabled(false);
    return;
  }
  sizes.clear();
  mapping.clear();
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    GameObject* button = buttons[i].get();
    // An empty entry still gets a size, so that sizes and buttons keep the same indexes.
    sizes.push_back(button ? button->transform()->localScale() : Vector3(1, 1, 1));
    if (button) mapping[button->GetInstanceID()] = static_cast<int>(i);
  }
}

int MenuHover::IndexOf(const GameObject* go) const {
  if (!go) return -1;
  auto it = mapping.find(go->GetInstanceID());
  return it == mapping.end() ? -1 : it->second;
}

void MenuHover::Restore() {
  // The enlarged button is shared state, so one that this instance does not list gives -1 and is
  // left alone.
  const int index = IndexOf(hoverObject.get());
  if (index >= 0) hoverObject->transform()->SetLocalScale(sizes[static_cast<std::size_t>(index)]);
}

void MenuHover::Update() {
  GameObject* hit = nullptr;
  if (Camera* cam = Camera::main()) {
    const int layer = LayerMask::NameToLayer("Default");
    RaycastHit h;
    if (layer >= 0 && Physics::Raycast(cam->ScreenPointToRay(Input::mousePosition()), h, kRayLength,
                                       LayerMask::MaskOf(layer))) {
      hit = h.collider->gameObject();
    }
  }
  const int index = IndexOf(hit);
  if (index < 0) {
    Restore();
    hoverObject = nullptr;
    return;
  }
  if (hoverObject.get() == hit) return;
  Restore();
  hoverObject = hit;
  // Scaled from the recorded size, not the current one, so repeated hovers cannot add up: 2
  // becomes 2.3 each time.
  hit->transform()->SetLocalScale(sizes[static_cast<std::size_t>(index)] * kHoverScale);
}

void MenuHover::OnDisable() {
  // A button left enlarged would stay so for good.
  Restore();
  hoverObject = nullptr;
}

}  // namespace game
