/*
 * Manages a renderer's material slots, sorting values and world box. `materials_` and `owned_` run
 * in parallel, one flag per slot, and every change of one must change the other. The shared
 * setters clear flags; Instance sets them once it has put a private copy in the slot. Subclasses
 * supply LocalBounds, which bounds() carries into world space.
 */
#include "engine/render/renderer.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "engine/render/render_state.h"

namespace engine {

// The flags start at 0 even for slots the original owns, so this renderer's first material() call
// clones instead of editing the original's copy.
Renderer::Renderer(const Renderer& other)
    : Component(other),
      receiveShadows(other.receiveShadows),
      shadowCastingMode(other.shadowCastingMode),
      materials_(other.materials_),
      owned_(other.materials_.size(), 0),
      sortingOrder_(other.sortingOrder_),
      sortingLayerID_(other.sortingLayerID_) {}

void Renderer::SetSortingOrder(int order) {
  // Clamped before the cast, which would otherwise wrap 40000 to -25536.
  sortingOrder_ =
      static_cast<std::int16_t>(order < -32768 ? -32768 : (order > 32767 ? 32767 : order));
}

void Renderer::SetSortingLayerID(int id) {
  if (SortingLayer::IDToName(id).empty()) {
    Debug::LogWarning("Renderer on '{0}': sorting layer id {1} is unknown; kept '{2}'",
                      gameObject()->name(), id, sortingLayerName());
    return;
  }
  sortingLayerID_ = id;
}

std::string Renderer::sortingLayerName() const { return SortingLayer::IDToName(sortingLayerID_); }

void Renderer::SetSortingLayerName(std::string_view name) {
  const int id = SortingLayer::NameToID(name);
  if (id < 0) {
    Debug::LogWarning("Renderer on '{0}': sorting layer '{1}' is unknown; kept '{2}'",
                      gameObject()->name(), name, sortingLayerName());
    return;
  }
  sortingLayerID_ = id;
}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
  return materials_.empty() ? nullptr : materials_[0];
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (materials_.empty()) {
    materials_.push_back(std::move(material));
    owned_.push_back(0);
    return;
  }
  // Only the first slot changes; the others keep their materials and flags.
  materials_[0] = std::move(material);
  owned_[0] = 0;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  materials_ = std::move(materials);
  owned_.assign(materials_.size(), 0);
}

// The slot must already exist. A null slot is filled with a copy of DefaultMaterial().
std::shared_ptr<Material> Renderer::Instance(std::size_t slot) {
  if (owned_[slot]) return materials_[slot];
  const std::shared_ptr<Material>& source = materials_[slot] ? materials_[slot] : DefaultMaterial();
  auto copy = std::make_shared<Material>(*source);
  copy->name = source->name + " (Instance)";
  materials_[slot] = copy;
  owned_[slot] = 1;
  return copy;
}

std::shared_ptr<Material> Renderer::material() {
  if (materials_.empty()) {
    // Instance needs a slot to work on, so an empty one is added first.
    materials_.push_back(nullptr);
    owned_.push_back(0);
  }
  return Instance(0);
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
  // Unlike material(), this adds no slot: without materials the result is empty.
  for (std::size_t i = 0; i < materials_.size(); ++i) Instance(i);
  return materials_;
}

std::shared_ptr<Material> Renderer::DefaultMaterial() const {
  return RenderState::Get().Builtin(RenderState::BuiltinMaterial::Mesh);
}

Bounds Renderer::bounds() const {
  Bounds local;
  // With nothing to draw, the result is a zero-size box at the object's position.
  if (!LocalBounds(local)) return Bounds(transform()->position(), Vector3());
  return TransformedBounds(transform()->localToWorldMatrix(), local);
}

Bounds Renderer::TransformedBounds(const Matrix4x4& m, const Bounds& b) {
  const Vector3 lo = b.min();
  const Vector3 hi = b.max();
  Bounds out(m.MultiplyPoint3x4(lo), Vector3());
  // Under rotation any corner can become an extreme, so all eight are tried. Bits of i pick hi or
  // lo per axis: i = 5 is (hi.x, lo.y, hi.z). Corner 0 already seeded the box.
  for (int i = 1; i < 8; ++i) {
    const Vector3 corner((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
    out.Encapsulate(m.MultiplyPoint3x4(corner));
  }
  return out;
}

Matrix4x4 Renderer::worldToLocalMatrix() const { return transform()->worldToLocalMatrix(); }
Matrix4x4 Renderer::localToWorldMatrix() const { return transform()->localToWorldMatrix(); }

}  // namespace engine
