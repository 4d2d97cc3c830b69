/*
 * Tests the primary button's press and release against the canvas UI and announces the outcome
 * through one of two events. TapCheck drives this: it casts into a shared hit list, sets TappedUI
 * from it and invokes the event. PointAt and hitCount read that same list, which stays as it is
 * until the next cast.
 */
#include "framework/input/ui_manager.h"
#include "framework/core/warn_once.h"

#include <memory>

#include "engine/core/debug.h"
#include "engine/core/ref.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/raycast_result.h"
#include "levels/level1/moth.h"
#include "puzzles/radio.h"

namespace game {

using namespace engine;

namespace {
struct CastState {
  std::vector<RaycastResult> hits;
  std::unique_ptr<PointerEventData> pointer;
  Ref<EventSystem> pointerOwner;
  WarnOnce saidNoEventSystem;
  CastState() { hits.reserve(100); }
};
CastState& cast() {
  static CastState s;
  return s;
}
}  // namespace

bool UIManager::UI_Blocked() { return Radio::AdjustingStation || Moth::NoTapWhileFlying; }

void UIManager::TapCheck() {
  // Cleared first, so a blocked frame or one without a button change reports no UI tap.
  TappedUI = false;
  if (UI_Blocked()) return;
  if (!Input::GetMouseButtonDown(0) && !Input::GetMouseButtonUp(0)) return;
  UIRaycast();
  TappedUI = !cast().hits.empty();
  if (TappedUI) {
    // A frame that holds both a press and a release is announced as a press alone.
    onUITap.Invoke(Input::GetMouseButtonDown(0));
  } else {
    onNoUITap.Invoke(Input::GetMouseButtonDown(0));
  }
}

void UIManager::UIRaycast() {
  CastState& s = cast();
  EventSystem* system = EventSystem::current();
  // Without an event system nothing is hit: the last cast must not repeat for ever.
  s.hits.clear();
  if (!system) {
    s.saidNoEventSystem.Warn("UIManager: the scene has no UI event system; UI taps reach nothing");
    return;
  }
  // Pointer data belongs to the event system it was built for, so a different system gets new
  // data.
  if (!s.pointer || s.pointerOwner.get() != system) {
    s.pointer = std::make_unique<PointerEventData>(system);
    s.pointerOwner = system;
  } else {
    s.pointer->Reset();
  }
  Vector3 p = Input::mousePosition();
  s.pointer->position = Vector2(p.x, p.y);
  system->RaycastAll(*s.pointer, s.hits);
}

bool UIManager::PointAt(const GameObject* objectInQuestion) {
  if (!objectInQuestion) return false;
  for (const RaycastResult& r : cast().hits) {
    if (r.gameObject.get() == objectInQuestion) return true;
  }
  return false;
}

std::size_t UIManager::hitCount() { return cast().hits.size(); }

}  // namespace game
