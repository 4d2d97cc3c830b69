/*
 * Collects the graphics under a screen point by walking the canvas's hierarchy in draw order.
 * Raycast updates the root canvas's rect and takes the blocking state from groups above; Visit
 * then handles each object before its children, handing blocking and sorting order down. Enabling
 * and disabling add and remove the caster in the registry, where the event system finds it.
 */
#include "engine/ui/graphic_raycaster.h"

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/ui_registry.h"

namespace engine {
namespace {

// Shared by the whole recursion, so depth keeps rising from one sibling to the next; blocking and
// order go by value and stay within a subtree.
struct Walk {
  Vector2 point;
  const Camera* camera;
  GraphicRaycaster* self;
  bool overlay;
  std::vector<RaycastResult>* results;
  int depth;
};

bool HasOwnRaycaster(const GameObject* go) {
  for (const auto& c : go->components()) {
    auto* r = dynamic_cast<GraphicRaycaster*>(c.get());
    if (r && r->enabled()) return true;
  }
  return false;
}

void Visit(GameObject* go, bool blocked, int order, Walk& w, bool isRoot) {
  if (!go->activeInHierarchy()) return;
  for (const auto& c : go->components()) {
    // The root's canvas is the one being cast; testing it here would find this caster and end the
    // walk.
    if (!isRoot) {
      if (auto* nested = dynamic_cast<Canvas*>(c.get()); nested && nested->enabled()) {
        // A nested canvas with a caster of its own is cast there.
        if (HasOwnRaycaster(go)) return;
        if (nested->overrideSorting) order = nested->sortingOrder();
      }
    }
    if (auto* group = dynamic_cast<CanvasGroup*>(c.get()); group && group->enabled()) {
      // An ignoring group drops the inherited state: under a blocked parent, one with
      // blocksRaycasts set makes its subtree hittable again.
      blocked =
          group->ignoreParentGroups ? !group->blocksRaycasts : (blocked || !group->blocksRaycasts);
    }
  }
  // A second pass, since a group may come after the graphic in the component list.
  for (const auto& c : go->components()) {
    auto* graphic = dynamic_cast<Graphic*>(c.get());
    if (!graphic) continue;
    // Counted before the tests, so graphics that cannot be hit still take a number.
    const int depth = w.depth++;
    if (blocked || !graphic->enabled() || !graphic->raycastTarget) continue;
    const RectTransform* rt = go->GetComponent<RectTransform>();
    Vector3 world;
    if (!rt ||
        !RectTransformUtility::ScreenPointToWorldPointInRectangle(rt, w.point, w.camera, world)) {
      continue;
    }
    const Vector3 local = rt->transform()->InverseTransformPoint(world);
    if (!rt->rect().Contains(Vector2(local.x, local.y))) continue;
    RaycastResult hit;
    hit.gameObject = go;
    hit.module = w.self;
    // Measured along the camera's forward axis: from the origin facing +z, a hit at (3, 0, 4)
    // gives 4, not 5.
    hit.distance = w.camera ? Vector3::Dot(world - w.camera->transform()->position(),
                                           w.camera->transform()->forward())
                            : 0.0f;
    hit.sortingOrder = order;
    hit.depth = depth;
    hit.overlay = w.overlay;
    hit.worldPosition = world;
    hit.screenPosition = w.point;
    w.results->push_back(hit);
  }
  Transform* t = go->transform();
  for (int i = 0; i < t->childCount(); ++i) {
    Visit(t->GetChild(i)->gameObject(), blocked, order, w, false);
  }
}

// Groups above the canvas object count too.
bool BlockedAbove(const GameObject* go) {
  bool blocked = false;
  for (Transform* t = go->transform()->parent(); t; t = t->parent()) {
    for (const auto& c : t->gameObject()->components()) {
      auto* group = dynamic_cast<CanvasGroup*>(c.get());
      if (!group || !group->enabled()) continue;
      if (!group->blocksRaycasts) blocked = true;
      // Ends the climb after the group's own switch has counted.
      if (group->ignoreParentGroups) return blocked;
    }
  }
  return blocked;
}

}  // namespace

Canvas* GraphicRaycaster::canvas() const {
  for (const auto& c : gameObject()->components()) {
    if (auto* canvas = dynamic_cast<Canvas*>(c.get())) return canvas;
  }
  return nullptr;
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData,
                               std::vector<RaycastResult>& results) {
  Canvas* c = canvas();
  if (!isActiveAndEnabled() || !c || !c->enabled()) return;
  // Must precede the walk, which reads rects laid out from the root's.
  c->rootCanvas()->UpdateRootRect();
  Walk w{eventData.position, c->eventCamera(), this, c->isOverlay(), &results, 0};
  Visit(gameObject(), BlockedAbove(gameObject()), c->renderOrder(), w, true);
}

void GraphicRaycaster::OnEnable() { UIRegistry::Get().AddRaycaster(this); }

void GraphicRaycaster::OnDisable() {
  if (UIRegistry* r = UIRegistry::Find()) r->RemoveRaycaster(this);
}

}  // namespace engine
