#pragma once

#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace engine::detail {

// Calls fn on every enabled component of an object active in the hierarchy. It walks a
// snapshot, so a callee may add, disable or destroy components; the scratch list is
// reused between calls so steady frames allocate nothing.
template <typename Fn>
void SendToComponents(GameObject* go, std::vector<Ref<Component>>& scratch, Fn&& fn) {
  if (!go || !go->activeInHierarchy()) return;
  std::vector<Ref<Component>> list = std::move(scratch);  // a nested call gets its own
  list.clear();
  for (const auto& c : go->components()) list.emplace_back(c.get());
  for (const Ref<Component>& ref : list) {
    Component* c = ref.get();
    if (c && c->isActiveAndEnabled()) fn(c);
  }
  scratch = std::move(list);
}

// Delivers each queued contact message to both colliders, the second side with the
// normal and velocity mirrored. Handlers may disable, move or destroy anything, so each
// side re-checks both colliders first. Messages queued meanwhile go out in this pass.
template <typename Message, typename Deliver>
void SendBothWays(std::vector<Message>& messages, Deliver&& deliver) {
  for (std::size_t i = 0; i < messages.size(); ++i) {
    const Message m = messages[i];
    auto* a = m.a.get();
    auto* b = m.b.get();
    if (!a || !b || !a->isActiveAndEnabled() || !b->isActiveAndEnabled()) continue;
    deliver(m, a, b);
    a = m.a.get();
    b = m.b.get();
    if (!a || !b || !a->isActiveAndEnabled() || !b->isActiveAndEnabled()) continue;
    Message mirrored = m;
    mirrored.normal = -m.normal;
    mirrored.relativeVelocity = -m.relativeVelocity;
    deliver(mirrored, b, a);
  }
  messages.clear();
}

}  // namespace engine::detail
