#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Animator;
}

namespace game {

// Blends the rig's flying layer (layer 1) and its "Landing" and "Picking" parameters
// towards what IsFlying asks, late in every frame. The three floats may be overwritten
// by a scripted sequence; the rates apply on top.
class RavenAnim : public engine::Component {
 public:
  engine::Ref<engine::Animator> animator;
  float flying = 0;   // weight of layer 1: up 10/s in the air, down 2.5/s
  float landing = 0;  // up 0.8/s in the air, down 3.2/s after touching down
  float picking = 0;  // up 10/s while the key P is held (a developer control), down 10/s
  bool IsFlying = false;

  void LateUpdate() override;
};

}  // namespace game
