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

}  // namespace engine::detail
