#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/ui/raycast_result.h"

namespace engine {

class Canvas;

// Finds the graphics of its canvas under a screen point. Lives on a canvas object; a
// nested canvas without a ray caster of its own is cast by its parent's.
class GraphicRaycaster : public Component {
 public:
  GraphicRaycaster() = default;
  GraphicRaycaster(const GraphicRaycaster& other) = default;

  // Appends, in draw order, every hit: a graphic that is enabled on an active object,
  // has raycastTarget set, is not under a CanvasGroup that stops ray casts, and whose
  // (rotated, scaled) rect contains the point. Nothing when its canvas is off.
  void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results);
  Canvas* canvas() const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
