/*
 * Holds a graphic's colour and material and rebuilds its mesh lazily. Setters mark vertices or
 * material dirty and queue the graphic with the registry; Rebuild then refreshes just the dirty
 * parts through UpdateMaterial and OnPopulateMesh. Dirty flags set while disabled are kept, and
 * OnEnable queues the graphic for them.
 */
#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/render_state.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_registry.h"
#include "engine/ui/vertex_helper.h"

namespace engine {

// The material is shared with the original. Dirty flags, queue flag and counters take their
// defaults, so the copy gets a build of its own.
Graphic::Graphic(const Graphic& other)
    : Component(other),
      raycastTarget(other.raycastTarget),
      color_(other.color_),
      material_(other.material_) {}

void Graphic::SetColor(const Color& c) {
  if (c.r == color_.r && c.g == color_.g && c.b == color_.b && c.a == color_.a) return;
  color_ = c;
  SetVerticesDirty();
}

std::shared_ptr<Material> Graphic::material() const {
  return material_ ? material_ : defaultMaterial();
}

void Graphic::SetMaterial(std::shared_ptr<Material> material) {
  if (material == material_) return;
  material_ = std::move(material);
  SetMaterialDirty();
}

std::shared_ptr<Material> Graphic::defaultMaterial() const {
  return RenderState::Get().Builtin(RenderState::BuiltinMaterial::UI);
}

RectTransform* Graphic::rectTransform() {
  if (RectTransform* rt = GetComponent<RectTransform>()) return rt;
  RectTransform* rt = gameObject()->AddComponent<RectTransform>();
  // Sized only when just added; an existing layout is left as it is.
  rt->SetSizeDelta(defaultRectSize());
  return rt;
}

Canvas* Graphic::canvas() const {
  for (Transform* t = transform(); t; t = t->parent()) {
    for (const auto& c : t->gameObject()->components()) {
      auto* canvas = dynamic_cast<Canvas*>(c.get());
      if (canvas && canvas->enabled()) return canvas;
    }
  }
  return nullptr;
}

void Graphic::SetVerticesDirty() {
  verticesDirty_ = true;
  RequestRebuild();
}

void Graphic::SetMaterialDirty() {
  materialDirty_ = true;
  RequestRebuild();
}

void Graphic::RequestRebuild() {
  // A disabled graphic stays dirty without being queued; the flag stops a second entry in the
  // queue.
  if (queued_ || !isActiveAndEnabled()) return;
  queued_ = true;
  UIRegistry::Get().QueueRebuild(this);
}

void Graphic::Rebuild() {
  if (materialDirty_) {
    UpdateMaterial();
    materialDirty_ = false;
  }
  if (verticesDirty_) {
    VertexHelper& vh = UIRegistry::Get().scratch();
    // The helper is shared, so it is emptied first and its counts are read before another graphic
    // uses it.
    vh.Clear();
    OnPopulateMesh(vh);
    vertexCount_ = vh.currentVertCount();
    indexCount_ = vh.currentIndexCount();
    verticesDirty_ = false;
  }
  ++rebuildCount_;
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
  const Rect r = rectTransform()->rect();
  const Color32 c(color_);
  // Clockwise from the bottom left, with uv (0, 0) there and (1, 1) at the top right.
  const UIVertex quad[4] = {{Vector3(r.xMin(), r.yMin(), 0.0f), c, Vector2(0.0f, 0.0f)},
                            {Vector3(r.xMin(), r.yMax(), 0.0f), c, Vector2(0.0f, 1.0f)},
                            {Vector3(r.xMax(), r.yMax(), 0.0f), c, Vector2(1.0f, 1.0f)},
                            {Vector3(r.xMax(), r.yMin(), 0.0f), c, Vector2(1.0f, 0.0f)}};
  vh.AddUIVertexQuad(quad);
}

void Graphic::Awake() { rectTransform(); }

void Graphic::OnEnable() {
  if (IsDirty()) RequestRebuild();
}

}  // namespace engine
