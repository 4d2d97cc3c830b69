/*
 * Funnels new values, range changes, normalized fractions and screen points into Set, where the
 * value is clamped, rounded and compared before anyone is notified. A drag goes from screen point
 * to local point to a 0..1 fraction and then through the range to a value.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {

void Slider::Set(float v, bool notify) {
  if (!std::isfinite(v)) v = min_;
  float next = Mathf::Clamp(v, min_, max_);
  if (wholeNumbers_) next = Mathf::Round(next);
  if (next == value_) return;
  // Stored before the event runs, so a listener that reads value() sees the new one.
  value_ = next;
  if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetMinValue(float v) {
  min_ = v;
  // A minimum above the maximum pushes the maximum up: on 0..1, a new minimum of 5 gives 5..5, and
  // Set then moves the value to 5.
  if (max_ < min_) max_ = min_;
  Set(value_, true);
}

void Slider::SetMaxValue(float v) {
  max_ = v;
  if (min_ > max_) min_ = max_;
  Set(value_, true);
}

void Slider::SetWholeNumbers(bool on) {
  wholeNumbers_ = on;
  Set(value_, true);
}

float Slider::normalizedValue() const {
  return max_ > min_ ? Mathf::InverseLerp(min_, max_, value_) : 0.0f;
}

void Slider::SetNormalizedValue(float t) { SetValue(Mathf::Lerp(min_, max_, t)); }

bool Slider::IsInteractable() const {
  return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

void Slider::SetFromScreenPoint(const Vector2& screenPoint, const Camera* camera) {
  const RectTransform* rt = GetComponent<RectTransform>();
  Vector2 local;
  if (!rt ||
      !RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, screenPoint, camera, local)) {
    return;
  }
  const Rect r = rt->rect();
  const bool horizontal =
      direction == Direction::LeftToRight || direction == Direction::RightToLeft;
  const float span = horizontal ? r.width : r.height;
  if (span <= 0.0f) return;
  float t = horizontal ? (local.x - r.xMin()) / span : (local.y - r.yMin()) / span;
  // On a rect spanning x -50 to 150, local x 100 gives 0.75, flipped to 0.25 for RightToLeft.
  if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) t = 1.0f - t;
  SetNormalizedValue(Mathf::Clamp01(t));
}

}  // namespace engine
