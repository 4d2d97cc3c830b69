#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Collider;
}

namespace game {

// The clock machine's magnet, turned about the view axis by dragging: its up axis points
// just past the finger. Sends how fast it turns as "drag_speed".
class DragMagnet : public engine::Component {
 public:
  float speed = 0;        // not read
  float smoothAngle = 0;  // degrees turned per frame, smoothed
  bool isActive = false;  // held
  engine::Ref<engine::Collider> col;
  float mousePos = 0;  // not read
  float mapSpeed = 0;  // 0.5 to 15 degrees a frame mapped onto 0 to 1, unclamped
  float ang = 0;       // pointer angle about the magnet on screen, degrees
  float curRot = 0;    // local z angle at press and release

  void onTappedCollider(engine::Collider* collider, bool tapStart);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
};

}  // namespace game
