#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace game {

// A chase view from behind the raven, level with the horizon; without a raven in the
// scene the camera is left alone.
class RavenCam : public engine::Component {
 public:
  engine::Ref<engine::GameObject> raven;  // empty: "ActualRaven(Clone)", else "Raven_Puppet"
  float offset = 6;                       // units behind
  float yOffset = 1;                      // units above
  float clipClose = 0.3f;
  float clipFar = 200;
  engine::Ref<engine::Camera> cam;  // its own, taken when made

  void Awake() override;
  void LateUpdate() override;
};

}  // namespace game
