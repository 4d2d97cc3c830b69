#pragma once

#include "engine/core/component.h"

namespace engine {

class GameObject;

// Settings shared by a UI subtree: its alpha, whether its buttons and sliders react and
// whether its graphics are hit by ray casts. Groups nest: a child group adds to its
// parents' settings unless ignoreParentGroups is set.
class CanvasGroup : public Component {
 public:
  float alpha = 1.0f;  // multiplies the subtree's drawn alpha; state only
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // Whether the groups on the object and above it let its buttons and sliders react.
  static bool AllowsInteraction(const GameObject* go);
};

}  // namespace engine
