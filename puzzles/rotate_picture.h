#pragma once

#include "engine/core/component.h"
#include "engine/math/vector3.h"

namespace game {

// A hanging picture that swings with horizontal strokes within -21..20 degrees and
// sounds when tapped. Reads the pointer itself: nothing blocks it.
class RotatePicture : public engine::Component {
 public:
  static constexpr float kMinAngle = -21;  // degrees; the swing is not symmetric
  static constexpr float kMaxAngle = 20;

  float angleMulti = -150;  // degrees per screen width of stroke
  float angle = 0;          // degrees; shown mirrored as local z = -angle
  bool isActive = false;
  engine::Vector3 oldFingerPos{};       // pixels, last frame
  engine::Vector3 mouseDownPosition{};  // pixels, at the press

  bool IveBeenTapped() const;

  // Reads the placed local z as `angle`, so a picture placed turned shows mirrored.
  void Start() override;
  void Update() override;
};

}  // namespace game
