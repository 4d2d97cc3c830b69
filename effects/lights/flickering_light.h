#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// A sprite that flickers for one second before its first frame (and again on
// StartFlickering), shown in each physics step by chance, then stays on.
class FlickeringLight : public engine::Component {
 public:
  float flickering = 0.5f;  // chance 0 to 1 that the sprite shows in a step of the flicker
  bool isFlickering = false;
  float random = 0;                            // the last draw
  engine::Ref<engine::SpriteRenderer> sprite;  // its own when not set

  static constexpr float kFlickerSeconds = 1;

  // Bound in the scene. A new flicker replaces one that is running.
  void StartFlickering();

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnDisable() override;

 private:
  engine::Routine Flicker(unsigned run);
  void EndFlicker();

  unsigned runs_ = 0;  // a routine ends the flicker only while its run is the latest
};

}  // namespace game
