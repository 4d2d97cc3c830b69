#pragma once

#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

class EventSystem;
class GameObject;
class GraphicRaycaster;

// The pointer of a UI ray cast. Made once for an event system and reused.
class PointerEventData {
 public:
  explicit PointerEventData(EventSystem* eventSystem = nullptr);
  // Back to a fresh record for the same event system.
  void Reset();

  Ref<EventSystem> eventSystem;
  Vector2 position;       // screen pixels, y from the bottom
  Vector2 pressPosition;  // where the pointer last went down
  Vector2 delta;
  int button = 0;
};

// One graphic hit by a UI ray cast. Handles, so a result kept across frames reads null
// once its object is gone.
struct RaycastResult {
  Ref<GameObject> gameObject;
  Ref<GraphicRaycaster> module;
  float distance = 0.0f;  // along the event camera's ray; 0 for overlays
  int sortingOrder = 0;   // the render order of the graphic's canvas
  int depth = 0;          // draw order within its ray caster: higher is in front
  int index = 0;          // position in the sorted results
  bool overlay = false;   // cast on a screen-space overlay canvas (those are in front)
  int moduleOrder = 0;    // the caster's place among enabled casters: later is in front
  Vector3 worldPosition;  // where the ray met the graphic's plane
  Vector2 screenPosition;
  bool isValid() const { return static_cast<bool>(gameObject); }
};

}  // namespace engine
