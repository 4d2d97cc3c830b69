#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
}

namespace game {

// Picks the blend-mode effects' render mode for the platform when enabled: one shared
// screen grab on Android, a grab per effect everywhere else. Blend modes are kept.
class BlendmodeConditions : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> bModes;  // each with a blend-mode effect

  void OnEnable() override;
};

}  // namespace game
