#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"

namespace engine {

class Canvas;
class Material;
class RectTransform;
class VertexHelper;

// Base of everything drawn on a canvas: a colour, a material and a ray-cast switch over
// its RectTransform's rect (added with the graphic when the object has none). Changes
// mark the graphic dirty; dirty graphics that are enabled are rebuilt once in the render
// phase (Rebuild, which fills a VertexHelper through OnPopulateMesh). A graphic that
// draws nothing is still hit by UI ray casts while raycastTarget is set.
//
// Derived classes that override Awake or OnEnable call the base.
class Graphic : public Component {
 public:
  Graphic() = default;
  Graphic(const Graphic& other);

  Color color() const { return color_; }
  virtual void SetColor(const Color& c);
  // Hit by the event system's ray casts.
  bool raycastTarget = true;

  // The material set, else the default.
  std::shared_ptr<Material> material() const;
  void SetMaterial(std::shared_ptr<Material> material);
  virtual std::shared_ptr<Material> defaultMaterial() const;

  // Added when missing.
  RectTransform* rectTransform();
  // The nearest enabled canvas on this object or its ancestors; null outside a canvas.
  Canvas* canvas() const;

  virtual void SetVerticesDirty();
  virtual void SetMaterialDirty();
  void SetAllDirty() {
    SetVerticesDirty();
    SetMaterialDirty();
  }
  bool verticesDirty() const { return verticesDirty_; }
  bool materialDirty() const { return materialDirty_; }

  // Brings the graphic up to date now: called by the render phase for dirty graphics.
  virtual void Rebuild();
  int rebuildCount() const { return rebuildCount_; }
  // What the last rebuild produced.
  int vertexCount() const { return vertexCount_; }
  int indexCount() const { return indexCount_; }

  void Awake() override;
  void OnEnable() override;

 protected:
  // The default fills the rect with one quad of the graphic's colour.
  virtual void OnPopulateMesh(VertexHelper& vh);
  // sizeDelta of a RectTransform the graphic adds to its object.
  virtual Vector2 defaultRectSize() const { return Vector2(100.0f, 100.0f); }
  virtual void UpdateMaterial() {}
  // Queues a rebuild for the render phase (once).
  void RequestRebuild();
  // Whether the render phase has anything to rebuild.
  virtual bool IsDirty() const { return verticesDirty_ || materialDirty_; }

  Color color_ = Color::white;
  bool verticesDirty_ = true;
  bool materialDirty_ = true;

 private:
  friend class UIRegistry;
  std::shared_ptr<Material> material_;
  bool queued_ = false;
  int rebuildCount_ = 0;
  int vertexCount_ = 0;
  int indexCount_ = 0;
};

}  // namespace engine
