#pragma once

#include "engine/core/component.h"
#include "engine/math/vector2.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Camera;

// A value between a minimum and a maximum, set by dragging across the slider's rect;
// scenes bind onValueChanged to methods taking the new value.
class Slider : public Component {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Slider() = default;
  Slider(const Slider& other) = default;

  // Clamped to [minValue, maxValue] and rounded (halves to even) with wholeNumbers;
  // onValueChanged runs when the stored value changes.
  float value() const { return value_; }
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float minValue() const { return min_; }
  void SetMinValue(float v);
  float maxValue() const { return max_; }
  void SetMaxValue(float v);
  bool wholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool on);
  // 0..1 across the range; 0 when the range is empty.
  float normalizedValue() const;
  void SetNormalizedValue(float t);

  bool interactable = true;
  Direction direction = Direction::LeftToRight;
  UIEvent<float> onValueChanged;

  bool IsInteractable() const;
  // Sets the value from where the screen point falls across the slider's rect.
  void SetFromScreenPoint(const Vector2& screenPoint, const Camera* camera);

 private:
  void Set(float v, bool notify);

  float value_ = 0.0f;
  float min_ = 0.0f;
  float max_ = 1.0f;
  bool wholeNumbers_ = false;
};

}  // namespace engine
