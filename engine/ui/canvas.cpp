/*
 * Places root canvases on the screen or before their camera, and answers which canvas, camera and
 * sorting order apply to a nested one. Those answers come from walking up the transform parents at
 * each call, with nothing cached, so reparenting or disabling a canvas takes effect at once.
 * Enabling registers the canvas and fits its rect.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/camera/camera.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/screen/screen.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_registry.h"

namespace engine {
namespace {

// Disabled canvases are passed over, so a canvas whose only ancestors are disabled counts as a
// root.
Canvas* EnabledCanvasOn(const GameObject* go) {
  for (const auto& c : go->components()) {
    auto* canvas = dynamic_cast<Canvas*>(c.get());
    if (canvas && canvas->enabled()) return canvas;
  }
  return nullptr;
}

Canvas* ParentCanvas(const Canvas* c) {
  // The walk starts at the parent, so a canvas never finds itself, and the loop in rootCanvas
  // ends.
  for (Transform* t = c->transform()->parent(); t; t = t->parent()) {
    if (Canvas* found = EnabledCanvasOn(t->gameObject())) return found;
  }
  return nullptr;
}

}  // namespace

void Canvas::SetSortingOrder(int order) {
  // Clamped before the cast, which could not hold larger values: 40000 becomes 32767.
  sortingOrder_ =
      static_cast<std::int16_t>(order < -32768 ? -32768 : (order > 32767 ? 32767 : order));
}

void Canvas::SetScaleFactor(float factor) {
  // Written as a negated comparison so that NaN, which fails every comparison, is refused too.
  // UpdateRootRect divides by this factor.
  if (!(factor > 0.0f) || !std::isfinite(factor)) {
    Debug::LogError("Canvas '{0}': scale factor {1} is invalid; kept {2}", gameObject()->name(),
                    factor, scaleFactor_);
    return;
  }
  scaleFactor_ = factor;
}

bool Canvas::isRootCanvas() const { return ParentCanvas(this) == nullptr; }

Canvas* Canvas::rootCanvas() const {
  const Canvas* c = this;
  while (Canvas* parent = ParentCanvas(c)) c = parent;
  return const_cast<Canvas*>(c);
}

int Canvas::renderOrder() const {
  if (overrideSorting) return sortingOrder_;
  Canvas* parent = ParentCanvas(this);
  // Climbs until a canvas overrides sorting or has no parent canvas. A nested canvas of order 5
  // without the override, under a root of order 2, draws with 2.
  return parent ? parent->renderOrder() : sortingOrder_;
}

bool Canvas::isOverlay() const {
  const Canvas* root = rootCanvas();
  return root->renderMode == RenderMode::ScreenSpaceOverlay ||
         (root->renderMode == RenderMode::ScreenSpaceCamera && !root->worldCamera);
}

Camera* Canvas::eventCamera() const {
  const Canvas* root = rootCanvas();
  switch (root->renderMode) {
    case RenderMode::ScreenSpaceOverlay:
      return nullptr;
    case RenderMode::ScreenSpaceCamera:
      return root->worldCamera.get();
    case RenderMode::WorldSpace:
      return root->worldCamera ? root->worldCamera.get() : Camera::main();
  }
  return nullptr;
}

void Canvas::UpdateRootRect() {
  if (!isRootCanvas() || renderMode == RenderMode::WorldSpace) return;
  RectTransform* rt = GetComponent<RectTransform>();
  if (!rt) rt = gameObject()->AddComponent<RectTransform>();
  Transform* t = transform();
  Camera* cam = renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.get() : nullptr;
  const float w = cam ? static_cast<float>(cam->pixelWidth()) : static_cast<float>(Screen::width());
  const float h =
      cam ? static_cast<float>(cam->pixelHeight()) : static_cast<float>(Screen::height());
  Vector3 position(w * 0.5f, h * 0.5f, 0.0f);
  Quaternion rotation = Quaternion::identity;
  float scale = scaleFactor_;
  if (cam) {
    Transform* ct = cam->transform();
    // The height of the camera's view in world units; for a perspective camera, measured at
    // planeDistance.
    const float viewHeight =
        cam->orthographic()
            ? 2.0f * cam->orthographicSize()
            : 2.0f * planeDistance * std::tan(cam->fieldOfView() * 0.5f * Mathf::Deg2Rad);
    position = ct->position() + ct->forward() * planeDistance;
    rotation = ct->rotation();
    // World units per canvas unit. With a view 10 high, 1000 pixels and factor 2, the scale is
    // 0.02 and the rect 500 high, and 500 x 0.02 fills the 10.
    scale = viewHeight / h * scaleFactor_;
  }
  // Written only when they change, so transforms do not report change every frame.
  if (!rt->pivot().EqualsExact(Vector2(0.5f, 0.5f))) rt->SetPivot(Vector2(0.5f, 0.5f));
  const Vector2 size(w / scaleFactor_, h / scaleFactor_);
  if (!rt->sizeDelta().EqualsExact(size)) rt->SetSizeDelta(size);
  if (!t->position().EqualsExact(position)) t->SetPosition(position);
  if (!(t->rotation() == rotation)) t->SetRotation(rotation);
  const Vector3 s(scale, scale, scale);
  if (!t->localScale().EqualsExact(s)) t->SetLocalScale(s);
}

void Canvas::OnEnable() {
  UIRegistry::Get().AddCanvas(this);
  UpdateRootRect();
}

void Canvas::OnDisable() {
  // Find can return null, in which case there is no registry left to leave.
  if (UIRegistry* r = UIRegistry::Find()) r->RemoveCanvas(this);
}

}  // namespace engine
