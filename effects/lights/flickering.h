#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "framework/core/warn_once.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// A sprite whose alpha flickers now and then for a fraction of a second; only one in the
// whole game flickers at a time. The one flickering owns the shared flag: switched off
// mid-flicker it gives the flag back and shows its sprite again, so the others go on.
class Flickering : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> sR;  // its own sprite renderer when not set

  static constexpr float flickerActivate = 0.999f;  // a frame's draw at least this starts one
  static inline bool isFlickering = false;          // some Flickering flickers now

  // This one holds isFlickering.
  bool ownsFlicker() const { return owner_; }

  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  engine::Routine Flicker();
  void EndFlicker();

  bool owner_ = false;
  WarnOnce warned_;
};

}  // namespace game
