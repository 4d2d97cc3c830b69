#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/shader.h"

namespace engine {
class MeshRenderer;
class Transform;
}  // namespace engine

namespace game {

// Tells a wheel's materials which way a pointer faces: "_Forward" on each renderer's own
// material, late in every frame.
class WheelDirectionUpdate : public engine::Component {
 public:
  engine::Ref<engine::Transform> forwardPointer;
  std::vector<engine::Ref<engine::MeshRenderer>> renderers;

  static constexpr int Forward = engine::Shader::PropertyToID("_Forward");

  void Awake() override;
  void LateUpdate() override;
};

}  // namespace game
