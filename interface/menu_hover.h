#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class GameObject;
}

namespace game {

// Enlarges the title's 3D button under the desktop pointer (layer "Default"); does
// nothing on handheld devices. At most one per scene.
class MenuHover : public engine::Component {
 public:
  static constexpr float kHoverScale = 1.15f;
  static constexpr float kRayLength = 10000;

  std::vector<engine::Ref<engine::GameObject>> buttons;  // set in the scene
  std::vector<engine::Vector3> sizes;                    // each button's start scale
  std::unordered_map<int, int> mapping;  // a button's instance id to its index in buttons

  // The button enlarged now, or none; shared by all instances.
  static inline engine::Ref<engine::GameObject> hoverObject;

  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  void Restore();
  int IndexOf(const engine::GameObject* go) const;
};

}  // namespace game
