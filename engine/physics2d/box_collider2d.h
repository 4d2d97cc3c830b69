#pragma once

#include "engine/physics2d/collider2d.h"

namespace engine {

// A rectangle in its object's plane, turned and scaled with the transform.
class BoxCollider2D final : public Collider2D {
 public:
  Vector2 size{1.0f, 1.0f};  // local units

 protected:
  bool TouchesCircle(const Vector2& center, float radius) const override;
  void WorldBounds(Vector2& min, Vector2& max) const override;
  bool BuildShapes(const Frame2D& body, std::vector<Shape2D>& out) const override;
  void ReadLocalShape(LocalShape& out) const override;

 private:
  void Corners(Vector2 (&world)[4]) const;
};

}  // namespace engine
