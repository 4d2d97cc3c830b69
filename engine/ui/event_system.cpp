/*
 * Turns mouse state into clicks and slider drags. On a press, Update ray casts and keeps the front
 * hit's handler until release, when a second ray cast decides whether it was a click. RaycastAll
 * asks the registry's casters in turn, stamps their hits with the caster's place and sorts them.
 * Click and SetSliderValue skip the pointer and run the same handler search from a given object.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/camera/camera.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_registry.h"

namespace engine {
namespace {

// The first Button or Slider on the object or its ancestors.
Component* HandlerOf(GameObject* go) {
  // A null object gives null. The nearest object wins, and a Button beats a Slider on the same
  // object.
  for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
    if (auto* b = t->gameObject()->GetComponent<Button>()) return b;
    if (auto* s = t->gameObject()->GetComponent<Slider>()) return s;
  }
  return nullptr;
}

// A later key counts only when the earlier ones tie, so depth is compared only between hits of one
// caster.
bool FrontFirst(const RaycastResult& a, const RaycastResult& b) {
  if (a.overlay != b.overlay) return a.overlay;
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
  if (a.moduleOrder != b.moduleOrder) return a.moduleOrder > b.moduleOrder;
  return a.depth > b.depth;
}

}  // namespace

// A copy points at itself and starts without the original's hits, press or drag.
EventSystem::EventSystem(const EventSystem& other) : Component(other), pointer_(this) {}

EventSystem* EventSystem::current() {
  UIRegistry* registry = UIRegistry::Find();
  if (!registry) return nullptr;
  for (const auto& ref : registry->eventSystems()) {
    EventSystem* es = ref.get();
    if (es && es->isActiveAndEnabled()) return es;
  }
  return nullptr;
}

void EventSystem::RaycastAll(const PointerEventData& eventData,
                             std::vector<RaycastResult>& results) {
  results.clear();
  const auto& casters = UIRegistry::Get().raycasters();
  for (std::size_t i = 0; i < casters.size(); ++i) {
    GraphicRaycaster* caster = casters[i].get();
    if (!caster) continue;
    // Marks where this caster's hits start: after three hits from caster 0, caster 1 stamps from
    // index 3 on.
    const std::size_t first = results.size();
    caster->Raycast(eventData, results);
    for (std::size_t k = first; k < results.size(); ++k) {
      results[k].moduleOrder = static_cast<int>(i);
    }
  }
  // A total order (depths are unique within a caster), so the sort is deterministic.
  std::sort(results.begin(), results.end(), FrontFirst);
  for (std::size_t i = 0; i < results.size(); ++i) results[i].index = static_cast<int>(i);
}

// A Slider nearer than the Button is the handler and makes this fail.
bool EventSystem::Click(GameObject* target) {
  Component* handler = HandlerOf(target);
  auto* button = dynamic_cast<Button*>(handler);
  if (!button) {
    Debug::LogWarning("EventSystem: no button on '{0}' to click",
                      target ? target->name() : std::string("null"));
    return false;
  }
  return button->Press();
}

bool EventSystem::SetSliderValue(GameObject* target, float value) {
  auto* slider = dynamic_cast<Slider*>(HandlerOf(target));
  if (!slider) {
    Debug::LogWarning("EventSystem: no slider on '{0}' to set",
                      target ? target->name() : std::string("null"));
    return false;
  }
  if (!slider->IsInteractable()) return false;
  slider->SetValue(value);
  return true;
}

Component* EventSystem::HandlerUnderPointer(Camera*& camera) {
  pointer_.eventSystem = this;
  const Vector3 mouse = Input::mousePosition();
  pointer_.position = Vector2(mouse.x, mouse.y);
  RaycastAll(pointer_, hits_);
  camera = nullptr;
  if (hits_.empty()) return nullptr;
  if (GraphicRaycaster* module = hits_[0].module.get()) {
    if (Canvas* c = module->canvas()) camera = c->eventCamera();
  }
  // Only the front hit counts: a graphic with no handler on it or above it shields the buttons
  // behind it.
  return HandlerOf(hits_[0].gameObject.get());
}

void EventSystem::Update() {
  // Several enabled event systems would otherwise each press the same button.
  if (this != current()) return;
  if (Input::GetMouseButtonDown(0)) {
    Camera* camera = nullptr;
    Component* handler = HandlerUnderPointer(camera);
    pointer_.pressPosition = pointer_.position;
    pressedButton_ = dynamic_cast<Button*>(handler);
    draggedSlider_ = dynamic_cast<Slider*>(handler);
    dragCamera_ = camera;
    // Decided at the press: a slider that becomes interactable while held is not picked up.
    if (Slider* s = draggedSlider_.get(); s && !s->IsInteractable()) draggedSlider_ = nullptr;
  }
  // Uses the camera found at the press, so the drag goes on after the pointer leaves the slider.
  if (Slider* s = draggedSlider_.get(); s && Input::GetMouseButton(0)) {
    const Vector3 mouse = Input::mousePosition();
    s->SetFromScreenPoint(Vector2(mouse.x, mouse.y), dragCamera_.get());
  }
  if (Input::GetMouseButtonUp(0)) {
    if (Slider* s = draggedSlider_.get()) {
      const Vector3 mouse = Input::mousePosition();
      s->SetFromScreenPoint(Vector2(mouse.x, mouse.y), dragCamera_.get());
    }
    if (Button* pressed = pressedButton_.get()) {
      Camera* camera = nullptr;
      // Compares with the handler under the pointer now, so releasing elsewhere cancels the click.
      if (HandlerUnderPointer(camera) == pressed) pressed->Press();
    }
    pressedButton_ = nullptr;
    draggedSlider_ = nullptr;
    dragCamera_ = nullptr;
  }
}

void EventSystem::OnEnable() {
  pointer_.eventSystem = this;
  UIRegistry::Get().AddEventSystem(this);
}

void EventSystem::OnDisable() {
  if (UIRegistry* r = UIRegistry::Find()) r->RemoveEventSystem(this);
  // Forgets a press in progress, so enabling again cannot complete it.
  pressedButton_ = nullptr;
  draggedSlider_ = nullptr;
}

}  // namespace engine
