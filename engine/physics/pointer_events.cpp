/*
 * Once per PointerOver phase, casts a ray from the main camera through the mouse and tells objects
 * when the pointer leaves, is over or drags them. over_ and pressed_ carry the state between
 * frames.
 */
#include "engine/physics/pointer_events.h"

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/messages.h"
#include "engine/physics/physics.h"

namespace engine {

PointerEvents::PointerEvents() {
  hook_ = Engine::Get().AddHook(Engine::Phase::PointerOver, Engine::HookOrder::PointerEvents,
                                [this] { Run(); });
}

PointerEvents::~PointerEvents() {
  if (Engine::Exists()) Engine::Get().RemoveHook(hook_);
}

void PointerEvents::Run() {
  Collider* hit = nullptr;
  if (Camera* camera = Camera::main()) {
    RaycastHit h;
    const Ray ray = camera->ScreenPointToRay(Input::mousePosition());
    if (Physics::Raycast(ray, h)) hit = h.collider;
  }
  Collider* previous = over_.get();
  // Stored before the exit messages and read back after them, since a handler may disable or
  // destroy the new collider.
  over_ = hit;
  if (previous && previous != hit) {
    detail::SendToComponents(previous->gameObject(), scratch_,
                             [](Component* c) { c->OnMouseExit(); });
  }
  if (Collider* now = over_.get(); now && now->isActiveAndEnabled()) {
    detail::SendToComponents(now->gameObject(), scratch_, [](Component* c) { c->OnMouseOver(); });
  }

  if (Input::GetMouseButtonDown(0)) pressed_ = hit;
  if (!Input::GetMouseButton(0)) {
    pressed_ = nullptr;
    return;
  }
  // The drag goes to the collider the press began on, even when the pointer has left it, until the
  // button is released.
  if (Collider* p = pressed_.get(); p && p->isActiveAndEnabled()) {
    detail::SendToComponents(p->gameObject(), scratch_, [](Component* c) { c->OnMouseDrag(); });
  }
}

}  // namespace engine
