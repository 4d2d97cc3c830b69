#pragma once

#include "engine/core/ref.h"
#include "framework/core/horvik_singleton.h"

namespace engine {
class Camera;
}

namespace game {

// The editor's turning camera: the static turns act on the scene's instance (and do
// nothing without one). Outside the editor it removes itself as soon as it is enabled.
class EditorCamControll : public HorvikSingleton<EditorCamControll> {
 public:
  static constexpr float turnAngle = 2;  // degrees per small turn

  engine::Ref<engine::Camera> cam;
  bool setOnce = false;

  static void TurnRight();
  static void TurnLeft();
  // To the next multiple of 90 degrees above (below) its y angle, x and z levelled.
  static void TurnRight90();
  static void TurnLeft90();
  static void SceneViewCopy() {}

  void OnEnable() override;
};

}  // namespace game
