#pragma once

#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "framework/core/horvik_singleton.h"

namespace engine {
class Camera;
class SpriteRenderer;
}  // namespace engine

namespace game {

// Replaces the system cursor with a sprite on desktop builds.
class MouseCursor : public HorvikSingleton<MouseCursor> {
 public:
  engine::Ref<engine::Camera> cam;  // the view the cursor follows
  engine::Ref<engine::SpriteRenderer> rend;
  engine::Vector3 scale{1, 1, 1};

  // Switches the cursor sprite off when on and on when off.
  static void ToggleCursor();

  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool hasFocus) override;
};

}  // namespace game
