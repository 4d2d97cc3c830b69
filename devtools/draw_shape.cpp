/*
 * Implements the shapes and the three pools they come from. Get picks a pool by point count, marks
 * its first free shape as used by setting the point count, and appends it to DRAW::jobs; the
 * setters then write at most that many points. Free sets the count back to zero along the whole
 * sub-shape chain, and CleanUp does this for expired shapes before compacting jobs. Pools, jobs
 * and sub-shape links hold plain pointers to the same objects, so a shape must leave jobs whenever
 * it is freed.
 */
#include "devtools/draw_shape.h"

#include <algorithm>
#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/render/mesh.h"
#include "framework/core/warn_once.h"

namespace game {

using engine::Vector2;
using engine::Vector3;

namespace {

// Up, turned by `degrees` about the forward axis (positive turns x towards y), times length.
Vector3 TurnedUp(float degrees, float length) {
  // Whole turns exactly, so a ring's last point meets its first.
  const float rad = std::fmod(degrees, 360.0f) * engine::Mathf::Deg2Rad;
  // 0 degrees points up and -90 gives (length, 0, 0), so the negative steps of the circles run
  // clockwise from the top.
  return {-std::sin(rad) * length, std::cos(rad) * length, 0.0f};
}

// One warning per kind of overflow while the kit stays live.
struct Overflow {
  WarnOnce tooManyPoints;
  WarnOnce jobsFull;
  WarnOnce poolFull[3];
};
Overflow overflow;

}  // namespace

DRAW::Shape::ShapePool::ShapePool(int shapes, int pointsPerShape)
    : pointsPerShape_(pointsPerShape) {
  // Reserving once keeps the shapes from moving as they are added; jobs and the sub-shape links
  // need their addresses to last.
  poolShapes.reserve(static_cast<std::size_t>(shapes));
  for (int i = 0; i < shapes; ++i)
    poolShapes.emplace_back(pointsPerShape, this, static_cast<std::size_t>(i));
}

int DRAW::Shape::ShapePool::freeCount() const {
  return static_cast<int>(std::count_if(poolShapes.begin(), poolShapes.end(),
                                        [](const Shape& s) { return !s.active(); }));
}

// Every shape before firstMaybeFree_ is in use, so the search can start there. With 0 to 4 taken
// the mark is 5; freeing 2 lowers it to 2, the next call returns 2, and the one after passes 3 and
// 4 and returns 5.
DRAW::Shape* DRAW::Shape::ShapePool::TakeFirstFree() {
  for (std::size_t i = firstMaybeFree_; i < poolShapes.size(); ++i) {
    if (!poolShapes[i].active()) {
      firstMaybeFree_ = i + 1;
      return &poolShapes[i];
    }
  }
  firstMaybeFree_ = poolShapes.size();
  return nullptr;
}

DRAW::Shape::Shape(int capacity, ShapePool* pool, std::size_t index)
    : points_(static_cast<std::size_t>(std::max(capacity, 0))), pool_(pool), index_(index) {}

// Without a hold holdTime_ is 0, which is past as soon as the clock has left zero; only
// DRAW::cleanUp then delays the recycling until after a render.
bool DRAW::Shape::ShouldBeReset() const { return engine::Time::realtimeSinceStartup() > holdTime_; }

Vector3& DRAW::Shape::operator[](int i) {
  // Writes outside the shape land here and are wiped at the next such access, so filling a refused
  // shape does no harm.
  static Vector3 scratch;
  if (i < 0 || i >= pointCount_) return scratch = Vector3();
  return points_[static_cast<std::size_t>(i)];
}

const Vector3& DRAW::Shape::operator[](int i) const {
  static const Vector3 none;
  if (i < 0 || i >= pointCount_) return none;
  return points_[static_cast<std::size_t>(i)];
}

DRAW::Shape& DRAW::Shape::SetColor(const engine::Color& color) {
  for (Shape* s = this; s && !s->IsNull(); s = s->subShape_) s->color_ = color;
  return *this;
}

// Moves the points present now; points written afterwards bring their own z.
DRAW::Shape& DRAW::Shape::SetDepth(float z) {
  for (Shape* s = this; s && !s->IsNull(); s = s->subShape_) {
    for (int i = 0; i < s->pointCount_; ++i) s->points_[static_cast<std::size_t>(i)].z = z;
  }
  return *this;
}

DRAW::Shape& DRAW::Shape::HoldFor(float seconds) {
  // A NaN hold would never pass and keep the shape for good: it holds for no time.
  const float until = engine::Time::realtimeSinceStartup() + (std::isnan(seconds) ? 0 : seconds);
  // The whole chain gets one deadline, so its parts expire together. Negative seconds put it in
  // the past, the same as no hold.
  for (Shape* s = this; s && !s->IsNull(); s = s->subShape_) s->holdTime_ = until;
  return *this;
}

DRAW::Shape& DRAW::Shape::SetSub(Shape& subShape) {
  if (IsNull() || subShape.IsNull()) return *this;
  // The chain walks (colour, depth, hold, reset) must end.
  for (const Shape* s = &subShape; s; s = s->subShape_) {
    if (s == this) {
      engine::Debug::LogWarning("DRAW: a shape can't be its own sub-shape; chain left as it was");
      return *this;
    }
  }
  // A shape has a single link, and a second call replaces the first. Longer chains are built by
  // giving the chain so far to each new shape.
  subShape_ = &subShape;
  return *this;
}

DRAW::Shape& DRAW::Shape::Fill(float) { return *this; }

DRAW::Shape& DRAW::Shape::SetVectorPoints(const Vector3& a, const Vector3& b) {
  if (pointCount_ > 0) points_[0] = a;
  if (pointCount_ > 1) points_[1] = b;
  return *this;
}

DRAW::Shape& DRAW::Shape::SetPoints(std::span<const Vector2> points) {
  const std::size_t n = std::min(points.size(), static_cast<std::size_t>(pointCount_));
  for (std::size_t i = 0; i < n; ++i) points_[i] = Vector3(points[i]);
  return *this;
}

DRAW::Shape& DRAW::Shape::SetPoints(std::span<const Vector3> points) {
  const std::size_t n = std::min(points.size(), static_cast<std::size_t>(pointCount_));
  std::copy_n(points.begin(), n, points_.begin());
  return *this;
}

DRAW::Shape& DRAW::Shape::SetCirclePoints(const Vector3& midPoint, float radius, int segments) {
  // One point has no step between points: it sits on top.
  const float step = segments > 1 ? -360.0f / static_cast<float>(segments - 1) : 0.0f;
  for (int i = 0; i < pointCount_; ++i)
    points_[static_cast<std::size_t>(i)] =
        midPoint + TurnedUp(step * static_cast<float>(i), radius);
  return *this;
}

DRAW::Shape& DRAW::Shape::SetJaggCirclePoints(const Vector3& midPoint, float radius, float width,
                                              int segments, float angle) {
  const float step = segments > 1 ? -360.0f / static_cast<float>(segments - 1) : 0.0f;
  // Radius 0.6 and width 0.3 swing between 0.45 and 0.75. If half the width exceeds the radius,
  // the inner points sit in the centre and the outer ones at width.
  const float inner = std::max(radius - width / 2.0f, 0.0f);
  for (int i = 0; i < pointCount_; ++i) {
    const float r = i % 2 == 1 ? inner + width : inner;
    points_[static_cast<std::size_t>(i)] =
        midPoint + TurnedUp(step * static_cast<float>(i) + angle, r);
  }
  return *this;
}

void DRAW::Shape::Free() {
  for (Shape* s = this; s && !s->IsNull();) {
    // Read before the link is cleared below, or the rest of the chain would be lost. jobs isn't
    // touched here; Reset and CleanUp see to that.
    Shape* next = s->subShape_;
    s->pointCount_ = 0;
    s->color_ = engine::Color::white;
    s->subShape_ = nullptr;
    s->mesh.reset();
    s->holdTime_ = 0.0f;
    if (s->pool_ && s->index_ < s->pool_->firstMaybeFree_) s->pool_->firstMaybeFree_ = s->index_;
    s = next;
  }
}

void DRAW::Shape::Reset() {
  if (IsNull()) return;
  std::vector<Shape*>& jobs = DRAW::jobs;
  // The jobs are erased while the links and point counts are intact, since Free clears both.
  for (Shape* s = this; s && !s->IsNull(); s = s->subShape_) {
    if (s->active()) std::erase(jobs, s);
  }
  Free();
}

DRAW::Shape& DRAW::Shape::Get(int points) {
  if (points <= 0 || !DRAW::DrawStuff()) return NullShape();
  // Sweeping first makes room for the new shape. It also lowers the flag, so later requests of the
  // same frame don't sweep again.
  if (DRAW::cleanUp) CleanUp();
  if (points > 1000) {
    overflow.tooManyPoints.Warn("DRAW: a shape of {0} points is more than 1000; not drawn", points);
    return NullShape();
  }
  // The pools hold 1600 shapes together, so this limit can be reached while some are free. It also
  // keeps jobs within its reserved capacity.
  if (DRAW::jobs.size() >= static_cast<std::size_t>(kMaxJobs)) {
    overflow.jobsFull.Warn("DRAW: {0} shapes are live already; no more are drawn", kMaxJobs);
    return NullShape();
  }
  // 2 points go to the first pool, 36 to the second and 101 to the third; a full pool doesn't
  // borrow from a larger one.
  const int kind = points <= 2 ? 0 : points <= 100 ? 1 : 2;
  ShapePool* pool = kind == 0 ? vectors.get() : kind == 1 ? points100.get() : points1000.get();
  Shape* shape = pool ? pool->TakeFirstFree() : nullptr;
  if (!shape) {
    overflow.poolFull[kind].Warn("DRAW: every shape of {0} points is live; no more are drawn",
                                 pool ? pool->pointsPerShape() : 0);
    return NullShape();
  }
  // This claims the shape. Points from its last use are still in it until the caller overwrites
  // them.
  shape->pointCount_ = points;
  DRAW::jobs.push_back(shape);
  return *shape;
}

void DRAW::Shape::CreatePools() {
  vectors = std::make_unique<ShapePool>(1000, 2);
  points100 = std::make_unique<ShapePool>(500, 100);
  points1000 = std::make_unique<ShapePool>(100, 1000);
  overflow = Overflow{};
}

void DRAW::Shape::DestroyPools() {
  vectors.reset();
  points100.reset();
  points1000.reset();
}

void DRAW::Shape::CleanUp() {
  std::vector<Shape*>& jobs = DRAW::jobs;
  // Mark, then compact once: the same shapes go, the others keep their order.
  for (Shape* s : jobs) {
    // Free takes the sub-shapes along, even those with a longer hold of their own. Hence the test
    // for active: a later entry may have been freed already through its parent.
    if (s->active() && s->ShouldBeReset()) s->Free();
  }
  std::erase_if(jobs, [](const Shape* s) { return !s->active(); });
  DRAW::cleanUp = false;
}

}  // namespace game
