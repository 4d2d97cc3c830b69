#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

// Position, rotation and scale of a game object, and its place in the hierarchy.
// Children keep a stable order. World values are derived from the parent chain.
class Transform final : public Component {
 public:
  Transform() = default;
  Transform(const Transform& other);

  bool HasEnabledSwitch() const override { return false; }

  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(const Vector3& v) { WritePose(localPosition_, v); }
  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(const Quaternion& q) { WritePose(localRotation_, q); }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(const Vector3& v) { WritePose(localScale_, v); }
  // Degrees, read back in [0, 360).
  Vector3 localEulerAngles() const;
  void SetLocalEulerAngles(const Vector3& degrees);

  Vector3 position() const;
  void SetPosition(const Vector3& v);
  Quaternion rotation() const;
  void SetRotation(const Quaternion& q);
  Vector3 eulerAngles() const;
  void SetEulerAngles(const Vector3& degrees);
  // World scale ignoring skew.
  Vector3 lossyScale() const;
  void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

  Vector3 right() const;
  Vector3 up() const;
  Vector3 forward() const;

  Matrix4x4 localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const;
  Vector3 TransformPoint(const Vector3& p) const;
  Vector3 InverseTransformPoint(const Vector3& p) const;
  Vector3 TransformDirection(const Vector3& d) const;  // rotation only
  Vector3 InverseTransformDirection(const Vector3& d) const;
  Vector3 TransformVector(const Vector3& v) const;  // rotation and scale
  Vector3 InverseTransformVector(const Vector3& v) const;

  // Rotation by Euler degrees about the local axes (or the world axes when
  // relativeToWorld), applied after the current rotation.
  void Rotate(const Vector3& eulerDegrees, bool relativeToWorld = false);
  void Rotate(const Vector3& axis, float degrees, bool relativeToWorld = false);
  void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
  void Translate(const Vector3& delta, bool relativeToWorld = false);
  void LookAt(const Vector3& target, const Vector3& worldUp = Vector3(0, 1, 0));
  void LookAt(const Transform* target, const Vector3& worldUp = Vector3(0, 1, 0));

  Transform* parent() const { return parent_; }
  // Keeps the world pose when worldPositionStays. Refuses (and logs) a parent that is
  // this transform or one of its descendants.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* root() const;
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  // Direct child by name, or a relative path "A/B".
  Transform* Find(std::string_view nameOrPath) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(childCount()); }
  bool IsChildOf(const Transform* ancestor) const;  // true for itself too
  void DetachChildren();

  // Raised at creation and by any write of this transform's own pose; lowered by code.
  bool hasChanged = true;

  // Pose versions for caches of world values (hasChanged is lowered by game code, so it
  // can't serve). Every write that changes this transform's own local pose, and every
  // change of its parent, takes a fresh stamp from one clock that only runs forward: a
  // world value derived when the clock read T is still current while no transform on the
  // parent chain has a stamp above T.
  std::uint64_t poseStamp() const { return poseStamp_; }
  static std::uint64_t poseClock() { return poseClock_; }
  bool PoseChangedSince(std::uint64_t clock) const;

 private:
  friend class GameObject;
  friend class Engine;
  friend class Scene;
  friend class ObjectCloner;
  void RemoveChild(Transform* child);
  void TouchPose() {
    hasChanged = true;
    poseStamp_ = ++poseClock_;
  }
  // Many objects are set to the same pose every frame: such a write raises hasChanged but
  // keeps the stamp, so the world values kept below it stay valid.
  template <typename T>
  void WritePose(T& field, const T& value) {
    hasChanged = true;
    if (std::memcmp(&field, &value, sizeof(T)) == 0) return;
    field = value;
    poseStamp_ = ++poseClock_;
  }

  // True when no transform from t up has a stamp above clock.
  static bool ChainUnchangedSince(const Transform* t, std::uint64_t clock) {
    if (clock == poseClock_) return true;
    for (; t; t = t->parent_) {
      if (t->poseStamp_ > clock) return false;
    }
    return true;
  }

  static inline std::uint64_t poseClock_ = 0;

  Vector3 localPosition_{0, 0, 0};
  Quaternion localRotation_{0, 0, 0, 1};
  Vector3 localScale_{1, 1, 1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  std::uint64_t poseStamp_ = ++poseClock_;  // copies take a fresh one too

  // World values kept between reads (copies start without). Each was derived when the
  // pose clock read `at` (0: never) under the parent it names; the position and the
  // rotation also name the local value they came from, so turning or scaling this
  // transform keeps its position, and moving it keeps its rotation.
  struct KeptPoint {
    Vector3 world, from;
    const Transform* parent = nullptr;
    std::uint64_t at = 0;
  };
  struct KeptRotation {
    Quaternion world, from;
    const Transform* parent = nullptr;
    std::uint64_t at = 0;
  };
  struct KeptMatrix {
    Matrix4x4 m;
    const Transform* parent = nullptr;
    std::uint64_t at = 0;
  };
  const Matrix4x4& WorldMatrix() const;
  mutable KeptPoint keptPosition_;
  mutable KeptRotation keptRotation_;
  mutable KeptMatrix keptToWorld_, keptToLocal_;
};

}  // namespace engine
