#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/bounds.h"
#include "engine/math/vector2.h"
#include "engine/physics2d/shape2d.h"

class b2Body;
class b2Fixture;

namespace engine {

class Rigidbody2D;

// Base of the 2D colliders: a shape in its object's x-y plane, on its object's layer.
// Queries test it against the current transform; the simulation gets it as fixtures of
// its rigid body (the nearest Rigidbody2D on it or an ancestor), or of a static body of
// its own when there is none. Only enabled colliders on active objects take part.
class Collider2D : public Component {
 public:
  Collider2D() = default;
  // A copy takes part once it is enabled itself.
  Collider2D(const Collider2D& other);
  ~Collider2D() override;

  bool isTrigger = false;
  Vector2 offset{};         // local to the object
  float friction = 0.4f;    // for the simulation
  float bounciness = 0.0f;  // 0..1

  Rigidbody2D* attachedRigidbody() const;
  // World-space bounds (z is the object's).
  Bounds bounds() const;
  bool OverlapPoint(const Vector2& point) const;
  // True when a circle in world space touches or covers this collider.
  bool OverlapCircle(const Vector2& center, float radius) const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // World-space outline tests from the current transform; no allocation.
  virtual bool TouchesCircle(const Vector2& center, float radius) const = 0;
  virtual void WorldBounds(Vector2& min, Vector2& max) const = 0;
  // Appends the convex pieces in the frame of the body the fixtures go on. Pieces the
  // simulation can't take (no area) are left out; false when that happened.
  virtual bool BuildShapes(const Frame2D& body, std::vector<Shape2D>& out) const = 0;
  // The collider's own values that BuildShapes reads besides the offset and the
  // transform (an outline list reports its edit count), so that fixtures kept for an
  // unchanged collider notice when the scene changes them.
  struct LocalShape {
    std::array<float, 2> values{};
    std::uint64_t edits = 0;
    bool operator==(const LocalShape&) const = default;
  };
  virtual void ReadLocalShape(LocalShape& out) const = 0;
  Vector2 ToWorld(const Vector2& local) const;
  // The scale that a radius grows with: the larger of x and y.
  float RadiusScale() const;
  bool TransformIsFinite() const;

 private:
  friend class PhysicsWorld2D;
  // TransformIsFinite, logged once with the object's name when it fails: by whichever
  // query or simulation step first meets the collider.
  bool PoseIsUsable() const;

  bool registered_ = false;
  mutable bool reportedBad_ = false;
  b2Body* ownBody_ = nullptr;  // the static body of a collider without a Rigidbody2D
  b2Body* builtOn_ = nullptr;
  std::vector<b2Fixture*> fixtures_;
  std::vector<Shape2D> builtShapes_;
  bool builtTrigger_ = false;
  float builtFriction_ = 0.0f, builtBounciness_ = 0.0f;
  // What the fixtures on the collider's own static body were built from: the pose clock,
  // the world's body layout, the offset and the own values. Never copied.
  bool syncedOwn_ = false;
  std::uint64_t syncedAt_ = 0, syncedLayout_ = 0;
  Vector2 syncedOffset_{};
  LocalShape syncedLocal_;
};

}  // namespace engine
