#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Bloom;
class Image;
class NoiseAndGrain;
}  // namespace engine

namespace game {

// Debug button: noise and bloom on and off together, led by the noise's state.
class ToggleImageEffects : public engine::Component {
 public:
  engine::Ref<engine::NoiseAndGrain> noise;  // empty: the scene's first
  engine::Ref<engine::Bloom> bloom;          // empty: the scene's first
  engine::Ref<engine::Image> image;

  void ToggleEffects();
};

}  // namespace game
