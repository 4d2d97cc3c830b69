#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/color.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class SceneChanger;

// A sprite that fades to black and back over game-clock time; reaching full black on a
// request runs the changer's loader. Kept across scene loads from the moment it is
// created.
class FadeToBlack : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> sprite;
  engine::Ref<SceneChanger> sceneChanger;
  engine::Color spriteColor = engine::Color::black;  // its alpha is the fade's value
  float fadeInTime = 3;                              // seconds
  float fadeOutTime = 3;                             // seconds
  float delayToFadeOut = 5;                          // not read by the code
  float delayToFadeIn = 5;                           // not read by the code

  // For binding.
  void HelloLoadingScreen() { StartRoutine(FadeIn()); }
  void GoodbyeLoadingScreen() { StartRoutine(FadeOut()); }

  // Alpha 0 to 1; at full black runs the changer's loader and waits for it, unless that
  // loader is already running (its own cover is a fade in too).
  engine::Routine FadeIn();
  // Alpha 1 to 0.
  engine::Routine FadeOut();

  void Awake() override;
  void Start() override;

 private:
  void Apply(float alpha);
};

}  // namespace game
