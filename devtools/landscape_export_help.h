#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Transform;
}

namespace game {

// For the landscape export: a tall marker cube above every active child of the placement
// groups, made as a child of this object when it is enabled.
class LandscapeExportHelp : public engine::Component {
 public:
  static constexpr float kLift = 5;
  std::vector<engine::Ref<engine::Transform>> placementGroups;

  void OnEnable() override;
};

}  // namespace game
