#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

// The rectangle of a UI object (or of a mesh text), laid out in its parent's rect.
//
// An object has exactly one Transform, so RectTransform is a separate component beside
// it: the Transform keeps the pose (local position, rotation, scale) and this component
// keeps anchors, pivot and size delta. anchoredPosition is not stored: it is read from
// and written to the Transform's local position, as the pivot's offset from the anchor
// reference point in the parent's rect. When this rect changes, children keep their
// anchored positions (their Transforms are moved) and graphics on the changed objects
// are rebuilt.
//
// Units are the parent's local units. A parent without a RectTransform counts as an
// empty rect at its origin, so there anchoredPosition equals the local position.
class RectTransform final : public Component {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };

  RectTransform() = default;
  RectTransform(const RectTransform& other) = default;
  bool HasEnabledSwitch() const override { return false; }

  // Normalized positions in the parent's rect; default (0.5, 0.5).
  Vector2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(const Vector2& v);
  Vector2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(const Vector2& v);
  // Normalized position in this rect of the point the Transform sits on.
  Vector2 pivot() const { return pivot_; }
  void SetPivot(const Vector2& v);
  // The size beyond the anchors' span; default (100, 100).
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(const Vector2& v);
  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(const Vector2& v);
  // Sets the size on one axis, keeping the anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  // In this object's local space, relative to the pivot.
  Rect rect() const;
  // Bottom-left, top-left, top-right, bottom-right.
  void GetLocalCorners(std::array<Vector3, 4>& corners) const;
  void GetWorldCorners(std::array<Vector3, 4>& corners) const;

  // The parent's RectTransform, or null.
  RectTransform* parentRect() const;

 private:
  Vector2 AnchorReference() const;
  Vector2 ParentSize() const;
  template <typename F>
  void ChangeLayout(F&& change);

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace engine
