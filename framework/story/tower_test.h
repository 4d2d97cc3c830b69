#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Transform;
}

namespace game {

// A test tower stacked from copies of one segment once the scene starts.
class TowerTest : public engine::Component {
 public:
  static constexpr float kBaseHeight = 19.54f;  // units, the first segment above the origin

  engine::Ref<engine::Transform> extend;  // the segment copied
  int height = 0;                         // segments; 0 or less makes none
  std::vector<engine::Ref<engine::Transform>> extendList;
  float extendHeight = 12.9000015f;  // units between segments

  void Start() override;
  // Replaces the segments made before with `height` new ones.
  void CreateExtends();
  // Destroys the segments and forgets them, so nothing is destroyed twice.
  void DestroyExtends();
};

}  // namespace game
