#pragma once

#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/renderer.h"

namespace engine {

// A polyline of points with a width and colour running from its start to its end.
class LineRenderer : public Renderer {
 public:
  LineRenderer();
  LineRenderer(const LineRenderer& other) = default;

  int positionCount() const { return static_cast<int>(positions_.size()); }
  // Negative counts become 0; new points start at the origin.
  void SetPositionCount(int count);
  // An index outside 0..positionCount-1 logs and is ignored (Get returns zero).
  void SetPosition(int index, const Vector3& position);
  Vector3 GetPosition(int index) const;
  // Replaces every point; the count follows the span.
  void SetPositions(std::span<const Vector3> positions);
  const std::vector<Vector3>& positions() const { return positions_; }

  float startWidth = 1.0f;  // world units
  float endWidth = 1.0f;
  Color startColor = Color::white;
  Color endColor = Color::white;
  // Points are world positions; otherwise they are in this object's local space.
  bool useWorldSpace = true;
  bool loop = false;

 protected:
  bool LocalBounds(Bounds& out) const override;
  std::shared_ptr<Material> DefaultMaterial() const override;

 private:
  std::vector<Vector3> positions_;
};

}  // namespace engine
