#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/shader.h"
#include "framework/core/warn_once.h"

namespace engine {
class Transform;
}

namespace game {

// Publishes a room's own world centre to the shaders ("WorldCenter"), when created and
// every frame, in place of the hub's origin.
class WorldCenterOverride : public engine::Component {
 public:
  engine::Ref<engine::Transform> worldRoot;

  static constexpr int WorldCenter = engine::Shader::PropertyToID("WorldCenter");

  void SetWorldCenter();

  void Awake() override;
  void Update() override;

 private:
  WarnOnce warned_;
};

}  // namespace game
