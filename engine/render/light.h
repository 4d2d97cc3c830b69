#pragma once

#include "engine/core/component.h"
#include "engine/math/color.h"

namespace engine {

enum class LightType { Spot = 0, Directional = 1, Point = 2 };

// A light's settings, kept for whoever reads them; nothing is lit.
class Light : public Component {
 public:
  LightType type = LightType::Point;
  Color color = Color::white;
  float intensity = 1.0f;
  float range = 10.0f;      // world units
  float spotAngle = 30.0f;  // degrees
};

}  // namespace engine
