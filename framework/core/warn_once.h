#pragma once

#include <string_view>

#include "engine/core/debug.h"

namespace game {

// A warning said once by whoever holds it (a component, or a class for the whole run):
// the first Warn logs, later ones say nothing. For a fault that is asked about every frame.
class WarnOnce {
 public:
  template <typename... Args>
  void Warn(std::string_view format, const Args&... args) {
    if (said_) return;
    said_ = true;
    engine::Debug::LogWarning(format, args...);
  }
  bool Said() const { return said_; }

 private:
  bool said_ = false;
};

}  // namespace game
