#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/raycast_result.h"

namespace engine {

class Button;
class Camera;
class Slider;

// The scene's UI input: ray casts over every enabled GraphicRaycaster, and the pointer's
// presses and releases turned into button clicks and slider drags (in its Update).
//
// A click is a press and a release over the same button (the first Button or Slider on
// the front hit's object or its ancestors); a press on a slider sets it from the pointer
// and drags it while held.
class EventSystem : public Component {
 public:
  EventSystem() = default;
  EventSystem(const EventSystem& other);

  // The first enabled event system on an active object, in the order they were enabled;
  // null when there is none.
  static EventSystem* current();

  // Every hit, front to back: overlay canvases before the others, then by the canvas's
  // render order (higher first), then later-enabled casters first, then draw order within
  // a caster (deeper and later in the hierarchy first). Clears `results` first.
  void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results);

  // Harness entry points: act on the Button or Slider on the object (or its nearest
  // ancestor with one) as a click or a drag to `value` would. False when there is none
  // or it is not interactable.
  static bool Click(GameObject* target);
  static bool SetSliderValue(GameObject* target, float value);

  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Component* HandlerUnderPointer(Camera*& camera);

  PointerEventData pointer_;
  std::vector<RaycastResult> hits_;
  Ref<Button> pressedButton_;
  Ref<Slider> draggedSlider_;
  Ref<Camera> dragCamera_;
};

}  // namespace engine
