#pragma once

#include <memory>
#include <span>
#include <vector>

#include "devtools/draw.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {
class Mesh;
}

namespace game {

// One drawable polyline of the drawing kit, from a pool of shapes of one fixed capacity.
// Free while it has no points; live from its request until its hold time has passed and
// the kit recycles it. Colour, depth, hold time and reset pass down the sub-shape chain.
class DRAW::Shape {
 public:
  // Shapes of one point capacity, all made with the pool.
  class ShapePool {
   public:
    ShapePool(int shapes, int pointsPerShape);
    int pointsPerShape() const { return pointsPerShape_; }
    int freeCount() const;
    std::vector<Shape> poolShapes;

   private:
    friend class Shape;
    // The first free shape, scanning from the start; null when all are live. Every shape
    // before `firstMaybeFree_` is live, so the scan starts there.
    Shape* TakeFirstFree();
    int pointsPerShape_;
    std::size_t firstMaybeFree_ = 0;
  };

  explicit Shape(int capacity, ShapePool* pool = nullptr, std::size_t index = 0);

  int capacity() const { return static_cast<int>(points_.size()); }
  int pointCount() const { return pointCount_; }
  bool active() const { return pointCount_ != 0; }
  std::span<const engine::Vector3> points() const {
    return {points_.data(), static_cast<std::size_t>(pointCount_)};
  }
  engine::Color color() const { return color_; }
  Shape* subShape() const { return subShape_; }
  // Real time (seconds since start-up) until which the shape stays; 0 after a reset.
  float holdTime() const { return holdTime_; }
  // True once the real time is past the hold time.
  bool ShouldBeReset() const;
  // Drawn with the polygon material in the mesh pass; cleared by a reset.
  std::shared_ptr<engine::Mesh> mesh;

  // Point i; past the points in use (or on NullShape) a scratch point that nothing draws.
  engine::Vector3& operator[](int i);
  const engine::Vector3& operator[](int i) const;

  Shape& SetColor(const engine::Color& color);
  // The z of every point.
  Shape& SetDepth(float z);
  Shape& HoldFor(float seconds);
  // Refused (shape unchanged) when it would make the chain run in a circle.
  Shape& SetSub(Shape& subShape);
  // Filled shapes are not drawn; kept so callers may ask.
  Shape& Fill(float alpha);
  Shape& SetVectorPoints(const engine::Vector3& a, const engine::Vector3& b);
  Shape& SetPoints(std::span<const engine::Vector2> points);
  Shape& SetPoints(std::span<const engine::Vector3> points);
  template <typename PointFunc>
  Shape& SetPoints(int count, PointFunc&& pointFunc);
  // A ring of `segments` points from the top, clockwise, its first and last points on top.
  Shape& SetCirclePoints(const engine::Vector3& midPoint, float radius, int segments);
  // A ring alternating between max(radius - width / 2, 0) and that plus width.
  Shape& SetJaggCirclePoints(const engine::Vector3& midPoint, float radius, float width,
                             int segments, float angle);
  // Frees the shape and its sub-shape chain and takes them off the job list.
  void Reset();

  // The shape of `points` points from the pool that serves that count (see the pools
  // below), appended to the job list; NullShape when the kit is not live, for no points,
  // more than 1000, a pool with no free shape or a full job list (one warning per kind
  // of overflow while the kit stays live).
  static Shape& Get(int points);
  static void CreatePools();
  static void DestroyPools();
  // Recycles every expired shape (and its chain) in one sweep, keeping the others in order.
  static void CleanUp();

  static inline std::unique_ptr<ShapePool> vectors;     // 1000 shapes of 2 points
  static inline std::unique_ptr<ShapePool> points100;   // 500 of 100, for 3 to 100
  static inline std::unique_ptr<ShapePool> points1000;  // 100 of 1000, for 101 to 1000

 private:
  friend class DRAW;
  bool IsNull() const { return points_.empty(); }
  // Frees the chain without touching the job list (the caller compacts it).
  void Free();

  std::vector<engine::Vector3> points_;  // fixed capacity
  int pointCount_ = 0;
  engine::Color color_ = engine::Color::white;
  Shape* subShape_ = nullptr;
  float holdTime_ = 0.0f;
  ShapePool* pool_ = nullptr;
  std::size_t index_ = 0;
};

template <typename PointFunc>
DRAW::Shape& DRAW::Shape::SetPoints(int count, PointFunc&& pointFunc) {
  const int n = count < pointCount_ ? count : pointCount_;
  for (int i = 0; i < n; ++i) points_[static_cast<std::size_t>(i)] = pointFunc(i);
  return *this;
}

template <typename PointFunc>
DRAW::Shape& DRAW::Line(int pointCount, PointFunc&& pointFunc) {
  return Shape::Get(pointCount).SetPoints(pointCount, pointFunc);
}

}  // namespace game
