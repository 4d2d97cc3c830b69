#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class GameObject;
class Typeset;
}  // namespace engine

namespace game {

// The end texts of a demo build: each fades in, stays until its hold time is over and
// the player has pressed, and fades out; the restart text follows. The first sister reads
// a second text; the second sister holds longer.
class VizireduvDemoEnd : public engine::Component {
 public:
  static constexpr float kFadeTime = 0.7f;  // seconds
  static constexpr float kHoldBrenna = 3;   // seconds
  static constexpr float kHoldIsolde = 7;   // seconds

  engine::Ref<engine::Typeset> tmp1;  // the common text
  engine::Ref<engine::Typeset> tmpA;  // the first sister's second text
  engine::Ref<engine::GameObject> resText;

  void OnEnable() override;
  // The way from the demo's end back to the title.
  void GoToIntro();

 private:
  engine::Routine ShowEndTexts();
  engine::Routine FadeText(engine::Ref<engine::Typeset> text, bool fadeIn);
  engine::Routine Hold(float seconds);
};

}  // namespace game
