#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/bounds.h"
#include "engine/math/matrix4x4.h"

namespace engine {

class Material;

// Base of everything that would be drawn: the enabled switch (the component's own),
// sorting, materials and world bounds. Materials are shared assets; `material()` and
// `materials()` give this renderer copies of its own on first access, so writes through
// them never reach the shared material. Assigning a material (shared or not) ends that
// copy: the next `material()` copies the new one.
class Renderer : public Component {
 public:
  Renderer() = default;
  // The copy shares the original's current materials and makes its own copies on its
  // first `material()` access.
  Renderer(const Renderer& other);

  // Full int16 range; other values are clamped.
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order);
  int sortingLayerID() const { return sortingLayerID_; }
  // An unknown id logs and keeps the current layer.
  void SetSortingLayerID(int id);
  std::string sortingLayerName() const;
  // An unknown name logs and keeps the current layer.
  void SetSortingLayerName(std::string_view name);

  // Null when the renderer has no material.
  std::shared_ptr<Material> sharedMaterial() const;
  void SetSharedMaterial(std::shared_ptr<Material> material);
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
  // This renderer's own copy of its first material, made on first access (a renderer
  // without any material gets a copy of the built-in default).
  std::shared_ptr<Material> material();
  void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }
  const std::vector<std::shared_ptr<Material>>& materials();
  void SetMaterials(std::vector<std::shared_ptr<Material>> m) { SetSharedMaterials(std::move(m)); }

  // World-space box around what is drawn.
  Bounds bounds() const;
  Matrix4x4 worldToLocalMatrix() const;
  Matrix4x4 localToWorldMatrix() const;

  // Stored only.
  bool receiveShadows = true;
  int shadowCastingMode = 1;

 protected:
  // Bounds in the renderer's local space; false when there is nothing to draw.
  virtual bool LocalBounds(Bounds& out) const = 0;
  // The built-in material a renderer without materials copies.
  virtual std::shared_ptr<Material> DefaultMaterial() const;
  // The box around a box's eight corners under a matrix.
  static Bounds TransformedBounds(const Matrix4x4& m, const Bounds& b);

 private:
  std::shared_ptr<Material> Instance(std::size_t slot);

  std::vector<std::shared_ptr<Material>> materials_;
  std::vector<std::uint8_t> owned_;  // per slot: the material is this renderer's copy
  std::int16_t sortingOrder_ = 0;
  int sortingLayerID_ = 0;
};

}  // namespace engine
