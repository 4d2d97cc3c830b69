#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"

namespace game {

class MapToSphere;

// Keeps its object on a sphere at the 2D position it was enabled at, turned outward.
class MapTest : public engine::Component {
 public:
  engine::Ref<MapToSphere> sphereMap;
  engine::Vector2 pos2D{};

  void OnEnable() override;
  void Update() override;
};

}  // namespace game
