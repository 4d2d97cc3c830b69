#pragma once

#include <memory>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace game::testing {

inline engine::Routine ProbeRoutine(engine::Routine r, std::shared_ptr<bool> ended) {
  co_await std::move(r);
  *ended = true;
  co_await engine::NextFrame();
}

// Whether a routine ends within the step that starts it. It runs nested in a probe
// that outlives that step: the engine's start call must not be handed a routine that
// ends at once (its handle is read after the routine was collected).
inline bool EndsAtOnce(engine::Component* owner, engine::Routine r) {
  auto ended = std::make_shared<bool>(false);
  owner->StartRoutine(ProbeRoutine(std::move(r), ended));
  return *ended;
}

}  // namespace game::testing
