#pragma once

#include "engine/core/component.h"
#include "engine/math/vector3.h"

namespace game {

// A bead pulled along world x toward the finger while the pointer drags on it, never
// to x 1.5 or less. It takes the finger's world point at screen depth 0, so it follows
// only under an orthographic main camera.
class DragBeads : public engine::Component {
 public:
  static constexpr float kLeftEnd = 1.5f;  // world x the bead never follows to

  float m_Speed = 2;                   // world units per second
  engine::Vector3 m_TargetLocation{};  // its own position before the first frame
  bool b_Clicked = false;              // a drag is in progress

  void Start() override;
  void OnMouseDrag() override;
  void Update() override;
};

}  // namespace game
