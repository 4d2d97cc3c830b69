#pragma once

#include "engine/core/component.h"
#include "engine/ui/ui_event.h"

namespace engine {

// A clickable UI element; scenes bind onClick to methods. Clicks come from the event
// system (press and release over it) or from EventSystem::Click.
class Button : public Component {
 public:
  Button() = default;
  Button(const Button& other) = default;

  bool interactable = true;
  UIEvent<> onClick;

  // Enabled on an active object, interactable, and allowed by the canvas groups above.
  bool IsInteractable() const;
  // Invokes onClick when interactable; returns whether it did.
  bool Press();
};

}  // namespace engine
