#pragma once

#include "engine/physics2d/collider2d.h"

namespace engine {

// A circle in its object's plane; its radius grows with the larger of the x and y scale.
class CircleCollider2D final : public Collider2D {
 public:
  float radius = 0.5f;  // local units

 protected:
  bool TouchesCircle(const Vector2& center, float radius) const override;
  void WorldBounds(Vector2& min, Vector2& max) const override;
  bool BuildShapes(const Frame2D& body, std::vector<Shape2D>& out) const override;
  void ReadLocalShape(LocalShape& out) const override;

 private:
  float WorldRadius() const;
};

}  // namespace engine
