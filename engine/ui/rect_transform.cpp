/*
 * Computes a rect on each read from its parent's rect, anchors, size delta and pivot, without
 * caching. Placement lives only in the Transform's local position, so a new anchor, pivot or size
 * would shift anchored positions in the subtree. The setters therefore go through ChangeLayout,
 * which records those positions, applies the change, writes them back and marks graphics dirty.
 */
#include "engine/ui/rect_transform.h"

#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

Rect RectOf(const RectTransform* rt) { return rt ? rt->rect() : Rect(); }

// Pre-order: parents come before their children, so restoring in order sees final
// parent rects.
void CollectSubtree(RectTransform* rt, std::vector<std::pair<Ref<RectTransform>, Vector2>>& out) {
  out.emplace_back(rt, rt->anchoredPosition());
  Transform* t = rt->transform();
  for (int i = 0; i < t->childCount(); ++i) {
    // A child without a RectTransform ends the descent there, as rects beneath it do not depend on
    // this one.
    if (auto* child = t->GetChild(i)->GetComponent<RectTransform>()) CollectSubtree(child, out);
  }
}

}  // namespace

RectTransform* RectTransform::parentRect() const {
  Transform* parent = transform()->parent();
  return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Vector2 RectTransform::ParentSize() const { return RectOf(parentRect()).size(); }

Vector2 RectTransform::AnchorReference() const {
  const Rect parent = RectOf(parentRect());
  const Vector2 lo(parent.x + parent.width * anchorMin_.x, parent.y + parent.height * anchorMin_.y);
  const Vector2 hi(parent.x + parent.width * anchorMax_.x, parent.y + parent.height * anchorMax_.y);
  // With a parent from -100 to 100, anchors 0 and 1 and pivot 0.5, lo is -100, hi is 100 and the
  // point is 0.
  return {lo.x + (hi.x - lo.x) * pivot_.x, lo.y + (hi.y - lo.y) * pivot_.y};
}

Rect RectTransform::rect() const {
  const Vector2 parent = ParentSize();
  // Parent width 200, anchors 0 to 1 and size delta -20 give 180; with pivot 0.5 the rect runs
  // from -90 to 90.
  const Vector2 size(parent.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                     parent.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y);
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::anchoredPosition() const {
  const Vector3 p = transform()->localPosition();
  const Vector2 ref = AnchorReference();
  return {p.x - ref.x, p.y - ref.y};
}

void RectTransform::SetAnchoredPosition(const Vector2& v) {
  const Vector2 ref = AnchorReference();
  const Vector3 p = transform()->localPosition();
  // Depth is kept: layout moves only x and y.
  const Vector3 next(ref.x + v.x, ref.y + v.y, p.z);
  if (!next.EqualsExact(p)) transform()->SetLocalPosition(next);
}

template <typename F>
void RectTransform::ChangeLayout(F&& change) {
  using Saved = std::vector<std::pair<Ref<RectTransform>, Vector2>>;
  // Reused between calls (layout changes may come every frame); a change made from inside
  // another one (a graphic's dirty hook resizing something) gets a list of its own.
  static Saved reused;
  static int depth = 0;
  Saved nested;
  // Sharing the list would let an inner change clear it while the outer loop still reads it.
  Saved& saved = depth == 0 ? reused : nested;
  ++depth;
  saved.clear();
  // Has to come before the change, as anchored positions are computed from the current anchors,
  // pivot and parent rect.
  CollectSubtree(this, saved);
  change();
  for (std::size_t i = 0; i < saved.size(); ++i) {
    RectTransform* rt = saved[i].first.get();
    if (!rt) continue;
    rt->SetAnchoredPosition(saved[i].second);
    if (auto* g = rt->GetComponent<Graphic>()) g->SetVerticesDirty();
  }
  --depth;
}

void RectTransform::SetAnchorMin(const Vector2& v) {
  if (v.EqualsExact(anchorMin_)) return;
  ChangeLayout([&] { anchorMin_ = v; });
}

void RectTransform::SetAnchorMax(const Vector2& v) {
  if (v.EqualsExact(anchorMax_)) return;
  ChangeLayout([&] { anchorMax_ = v; });
}

void RectTransform::SetPivot(const Vector2& v) {
  if (v.EqualsExact(pivot_)) return;
  ChangeLayout([&] { pivot_ = v; });
}

void RectTransform::SetSizeDelta(const Vector2& v) {
  if (v.EqualsExact(sizeDelta_)) return;
  ChangeLayout([&] { sizeDelta_ = v; });
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const Vector2 parent = ParentSize();
  Vector2 delta = sizeDelta_;
  if (axis == Axis::Horizontal) {
    // Solves rect() for the size delta: 50 wide in a 200 parent with anchors 0 and 0.5 gives 50 -
    // 100 = -50.
    delta.x = size - parent.x * (anchorMax_.x - anchorMin_.x);
  } else {
    delta.y = size - parent.y * (anchorMax_.y - anchorMin_.y);
  }
  SetSizeDelta(delta);
}

void RectTransform::GetLocalCorners(std::array<Vector3, 4>& corners) const {
  const Rect r = rect();
  corners[0] = Vector3(r.xMin(), r.yMin(), 0.0f);
  corners[1] = Vector3(r.xMin(), r.yMax(), 0.0f);
  corners[2] = Vector3(r.xMax(), r.yMax(), 0.0f);
  corners[3] = Vector3(r.xMax(), r.yMin(), 0.0f);
}

void RectTransform::GetWorldCorners(std::array<Vector3, 4>& corners) const {
  GetLocalCorners(corners);
  const Matrix4x4 m = transform()->localToWorldMatrix();
  for (Vector3& c : corners) c = m.MultiplyPoint3x4(c);
}

}  // namespace engine
