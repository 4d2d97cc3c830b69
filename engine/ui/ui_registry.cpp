/*
 * Tracks the UI's canvases, ray casters and event systems, and runs queued graphic rebuilds from a
 * hook in the engine's layout phase. Root rects are updated first, then the queue is walked and
 * emptied.
 */
#include "engine/ui/ui_registry.h"

#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/graphic_raycaster.h"

namespace engine {
namespace {

template <typename T>
void AddOnce(std::vector<Ref<T>>& list, T* item) {
  // Adding an item twice keeps its first position in the order.
  for (const auto& r : list) {
    if (r.get() == item) return;
  }
  list.emplace_back(item);
}

template <typename T>
void RemoveWithDead(std::vector<Ref<T>>& list, T* item) {
  // Also sweeps out handles whose object is gone, so any removal compacts its list.
  std::erase_if(list, [item](const Ref<T>& r) { return !r || r.get() == item; });
}

}  // namespace

void UIRegistry::AddCanvas(Canvas* c) { AddOnce(canvases_, c); }
void UIRegistry::RemoveCanvas(Canvas* c) { RemoveWithDead(canvases_, c); }
void UIRegistry::AddRaycaster(GraphicRaycaster* r) { AddOnce(raycasters_, r); }
void UIRegistry::RemoveRaycaster(GraphicRaycaster* r) { RemoveWithDead(raycasters_, r); }
void UIRegistry::AddEventSystem(EventSystem* e) { AddOnce(eventSystems_, e); }
void UIRegistry::RemoveEventSystem(EventSystem* e) { RemoveWithDead(eventSystems_, e); }

UIRegistry::UIRegistry() {
  hook_ = Engine::Get().AddHook(Engine::Phase::Layout, Engine::HookOrder::CanvasLayout,
                                [this] { UpdateCanvases(); });
}

UIRegistry& UIRegistry::Get() { return Engine::Get().Service<UIRegistry>(); }

UIRegistry* UIRegistry::Find() {
  return Engine::Exists() ? Engine::Get().FindService<UIRegistry>() : nullptr;
}

void UIRegistry::QueueRebuild(Graphic* g) { rebuildQueue_.emplace_back(g); }

void UIRegistry::UpdateRootCanvases() {
  for (std::size_t i = 0; i < canvases_.size(); ++i) {
    Canvas* c = canvases_[i].get();
    if (c && c->isActiveAndEnabled()) c->UpdateRootRect();
  }
}

void UIRegistry::UpdateCanvases() {
  UpdateRootCanvases();
  // A call made from within a Rebuild stops here: the outer walk picks up what was queued, and a
  // nested one would clear the queue under it.
  if (rebuilding_) return;
  rebuilding_ = true;
  // Index loop: a rebuild may queue more graphics, which are rebuilt in this pass too.
  for (std::size_t i = 0; i < rebuildQueue_.size(); ++i) {
    Graphic* g = rebuildQueue_[i].get();
    if (!g) continue;
    // Cleared before Rebuild, so a graphic dirtied during its own rebuild does not still count as
    // queued.
    g->queued_ = false;
    // A graphic switched off meanwhile stays dirty and queues again when enabled.
    if (g->isActiveAndEnabled() && g->IsDirty()) g->Rebuild();
  }
  rebuildQueue_.clear();
  rebuilding_ = false;
}

}  // namespace engine
