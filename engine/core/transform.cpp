/*
 * Works out world poses from local values by walking up the parent chain, and keeps the results
 * for the next read. A kept value is reused only while the parent is the same and the chain is
 * unchanged since the clock value stored with it; positions and rotations also compare the local
 * input they came from. World setters go the other way, turning their argument into the parent's
 * space and passing it to the local setters. Changes of parent or sibling order are also passed on
 * to the engine or the scene.
 */
#include "engine/core/transform.h"

#include <algorithm>
#include <cstring>

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace engine {

// Copies the local pose only. Parent, children and kept world values belong to the original's
// place in the hierarchy and are left out.
Transform::Transform(const Transform& other)
    : Component(other),
      hasChanged(true),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

Vector3 Transform::localEulerAngles() const { return localRotation_.eulerAngles(); }
void Transform::SetLocalEulerAngles(const Vector3& d) {
  SetLocalRotation(Quaternion::Euler(d.x, d.y, d.z));
}

namespace {

// Bit for bit, so a kept value is only ever reused for exactly the input it came from.
template <typename T>
bool SameBits(const T& a, const T& b) {
  // Unlike ==, this tells 0 from -0, and it finds a NaN equal to its own copy, so a NaN input
  // doesn't defeat the kept value.
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

Vector3 Transform::position() const {
  if (!parent_) return localPosition_;
  KeptPoint& k = keptPosition_;
  // An at of 0 counts as nothing kept. The chain is checked from the parent up, as this
  // transform's own rotation and scale don't affect its position.
  if (k.at != 0 && k.parent == parent_ && SameBits(k.from, localPosition_) &&
      ChainUnchangedSince(parent_, k.at))
    return k.world;
  k.world = parent_->TransformPoint(localPosition_);
  k.from = localPosition_;
  k.parent = parent_;
  k.at = poseClock_;
  return k.world;
}
void Transform::SetPosition(const Vector3& v) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(v) : v);
}
Quaternion Transform::rotation() const {
  if (!parent_) return localRotation_;
  KeptRotation& k = keptRotation_;
  if (k.at != 0 && k.parent == parent_ && SameBits(k.from, localRotation_) &&
      ChainUnchangedSince(parent_, k.at))
    return k.world;
  k.world = parent_->rotation() * localRotation_;
  k.from = localRotation_;
  k.parent = parent_;
  k.at = poseClock_;
  return k.world;
}
void Transform::SetRotation(const Quaternion& q) {
  // World rotation is parent times local, so the parent's inverse on the left leaves the local
  // part.
  SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q);
}
Vector3 Transform::eulerAngles() const { return rotation().eulerAngles(); }
void Transform::SetEulerAngles(const Vector3& d) { SetRotation(Quaternion::Euler(d.x, d.y, d.z)); }
// Multiplies the scales axis by axis and ignores rotations, so it is only approximate when a
// rotated child sits under an unevenly scaled parent. A scale of (2, 1, 1) under (3, 1, 1) gives
// (6, 1, 1).
Vector3 Transform::lossyScale() const {
  Vector3 s = localScale_;
  for (const Transform* p = parent_; p; p = p->parent_) {
    s = Vector3(s.x * p->localScale_.x, s.y * p->localScale_.y, s.z * p->localScale_.z);
  }
  return s;
}
void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
  SetPosition(p);
  SetRotation(q);
}

Vector3 Transform::right() const { return rotation() * Vector3(1, 0, 0); }
Vector3 Transform::up() const { return rotation() * Vector3(0, 1, 0); }
Vector3 Transform::forward() const { return rotation() * Vector3(0, 0, 1); }

// The reference is to the kept matrix itself, so a later recomputation changes what the caller
// sees through it.
const Matrix4x4& Transform::WorldMatrix() const {
  KeptMatrix& k = keptToWorld_;
  // Checked from this transform up, not from the parent, because its own pose is part of the
  // matrix.
  if (k.at != 0 && k.parent == parent_ && ChainUnchangedSince(this, k.at)) return k.m;
  const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
  k.m = parent_ ? parent_->WorldMatrix() * local : local;
  k.parent = parent_;
  k.at = poseClock_;
  return k.m;
}
Matrix4x4 Transform::localToWorldMatrix() const { return WorldMatrix(); }
Matrix4x4 Transform::worldToLocalMatrix() const {
  KeptMatrix& k = keptToLocal_;
  if (k.at != 0 && k.parent == parent_ && ChainUnchangedSince(this, k.at)) return k.m;
  k.m = WorldMatrix().inverse();
  k.parent = parent_;
  k.at = poseClock_;
  return k.m;
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
  // Scale first, then rotation, then position, level by level up to the root: with scale 2, no
  // rotation and position (5, 0, 0), the point (1, 0, 0) becomes (7, 0, 0).
  Vector3 scaled(p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z);
  Vector3 local = localRotation_ * scaled + localPosition_;
  return parent_ ? parent_->TransformPoint(local) : local;
}
Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
  Vector3 inParent = parent_ ? parent_->InverseTransformPoint(p) : p;
  Vector3 v = Quaternion::Inverse(localRotation_) * (inParent - localPosition_);
  // A scale of 0 can't be undone, so that axis gives 0 instead of an infinity or NaN that would
  // spread to the children.
  auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
  return Vector3(div(v.x, localScale_.x), div(v.y, localScale_.y), div(v.z, localScale_.z));
}
Vector3 Transform::TransformDirection(const Vector3& d) const { return rotation() * d; }
Vector3 Transform::InverseTransformDirection(const Vector3& d) const {
  return Quaternion::Inverse(rotation()) * d;
}
Vector3 Transform::TransformVector(const Vector3& v) const {
  // Subtracting the mapped origin removes the translation and leaves rotation and scale, whereas
  // TransformDirection only rotates.
  return TransformPoint(v) - TransformPoint(Vector3(0, 0, 0));
}
Vector3 Transform::InverseTransformVector(const Vector3& v) const {
  return InverseTransformPoint(v) - InverseTransformPoint(Vector3(0, 0, 0));
}

void Transform::Rotate(const Vector3& e, bool relativeToWorld) {
  Quaternion q = Quaternion::Euler(e.x, e.y, e.z);
  if (relativeToWorld) {
    // Multiplied on the left, q turns about the world's axes; on the right, as below, about the
    // transform's own.
    SetRotation(q * rotation());
  } else {
    SetLocalRotation(localRotation_ * q);
  }
}
void Transform::Rotate(const Vector3& axis, float degrees, bool relativeToWorld) {
  Quaternion q = Quaternion::AngleAxis(degrees, axis);
  if (relativeToWorld) {
    SetRotation(q * rotation());
  } else {
    SetLocalRotation(localRotation_ * q);
  }
}
void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
  Quaternion q = Quaternion::AngleAxis(degrees, axis);
  // Turns the offset from the pivot: from (3, 0, 0), half a turn about the y axis through (1, 0,
  // 0) takes the offset (2, 0, 0) to (-2, 0, 0) and the position to (-1, 0, 0).
  SetPosition(point + q * (position() - point));
  SetRotation(q * rotation());
}
void Transform::Translate(const Vector3& delta, bool relativeToWorld) {
  SetPosition(position() + (relativeToWorld ? delta : TransformDirection(delta)));
}
void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
  Vector3 dir = target - position();
  // A target at this very position gives no direction to face, so the rotation stays.
  if (dir.sqrMagnitude() == 0) return;
  SetRotation(Quaternion::LookRotation(dir, worldUp));
}
void Transform::LookAt(const Transform* target, const Vector3& worldUp) {
  if (target) LookAt(target->position(), worldUp);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // IsChildOf counts a transform as its own child, so this refuses the transform itself as well as
  // its descendants. Either would close the chain into a loop that upward walks such as root never
  // leave.
  if (parent && parent->IsChildOf(this)) {
    Debug::LogError("Can't parent '{0}' under its own child '{1}'", gameObject()->name(),
                    parent->gameObject()->name());
    return;
  }
  // Read before the link changes, as the old chain can't be asked afterwards.
  Vector3 worldPos = position();
  Quaternion worldRot = rotation();
  Vector3 worldScale = lossyScale();
  // Stamped before the link as well: the activation callbacks inside Reparent must not
  // read a world value cached on the old chain.
  TouchPose();
  Engine::Get().Reparent(this, parent);
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    Vector3 ps = parent_ ? parent_->lossyScale() : Vector3(1, 1, 1);
    auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    // Divides out the parent's scale so that lossyScale keeps its value: a world scale of 6 under
    // a parent scale of 2 gives 3.
    SetLocalScale(
        Vector3(div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)));
  }
  TouchPose();
}

// A change to any ancestor counts, since it moves this transform too. A stamp equal to clock
// counts as already seen.
bool Transform::PoseChangedSince(std::uint64_t clock) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t->poseStamp_ > clock) return true;
  }
  return false;
}

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->parent_) t = t->parent_;
  return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) {
    Debug::LogError("Transform child out of bounds: {0} of {1} on '{2}'", index, childCount(),
                    gameObject()->name());
    return nullptr;
  }
  return children_[static_cast<std::size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const {
  std::size_t slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  for (Transform* c : children_) {
    if (c->gameObject()->name() != head) continue;
    if (slash == std::string_view::npos) return c;
    // A failed search goes on with the next child of the same name, so a/b is found even when only
    // the second a has a child b.
    if (Transform* deeper = c->Find(path.substr(slash + 1))) return deeper;
  }
  return nullptr;
}

int Transform::GetSiblingIndex() const {
  const std::vector<Transform*>* list = parent_ ? &parent_->children_ : nullptr;
  // Roots have no parent list, so their place among the scene's roots is used, or 0 without a
  // scene.
  if (!list) return gameObject()->scene() ? gameObject()->scene()->RootIndexOf(gameObject()) : 0;
  auto it = std::find(list->begin(), list->end(), this);
  return static_cast<int>(it - list->begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) {
    if (Scene* s = gameObject()->scene()) s->SetRootIndex(gameObject(), index);
    return;
  }
  auto& list = parent_->children_;
  list.erase(std::find(list.begin(), list.end(), this));
  // The range is that of the list without this child: of four children, index 7 becomes 3, the
  // last place.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
  Engine::Get().MarkStructureChanged();
}

bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == ancestor) return true;
  }
  return false;
}

// Holds no iterator, because children_ changes during the loop; it ends only if each SetParent
// takes the child out of the list.
void Transform::DetachChildren() {
  while (!children_.empty()) children_.back()->SetParent(nullptr, true);
}

void Transform::RemoveChild(Transform* child) {
  auto it = std::find(children_.begin(), children_.end(), child);
  // Erased in place, as the order of children_ is the sibling order; a child that isn't listed is
  // ignored.
  if (it != children_.end()) children_.erase(it);
}

}  // namespace engine
