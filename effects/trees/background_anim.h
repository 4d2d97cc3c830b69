#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game {

class TreeAnim;

// Trees of the far background, always animated: they follow the wind like the hub's
// pooled trees but are never lent or parked.
class BackgroundAnim : public engine::Component {
 public:
  std::vector<engine::Ref<TreeAnim>> trees;
  float momentum = 0;
  float myForce = 0;   // the wind as these trees feel it
  float animTime = 0;  // wind time, seconds

  void Start() override;
  void Update() override;
};

}  // namespace game
