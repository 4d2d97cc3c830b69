#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

// The live lizard of the basement hunt: an eight-frame run while it runs, a four-frame
// twitch now and then while it rests, and small shudders once it is caged.
class LizardAnim : public engine::Component {
 public:
  std::vector<std::shared_ptr<engine::Sprite>> sprites;  // the run cycle; eight are used
  std::shared_ptr<engine::Sprite> trappedSprite;
  engine::Ref<engine::SpriteRenderer> sR;
  int pick = 0;                                 // current frame, 0 to 7
  static constexpr float FrameLength = 0.025f;  // seconds
  float time = 0;                               // since the last frame step
  float jerkTime = 0;                           // real time of the next twitch
  bool animate = false;                         // the run cycle is on
  bool jerk = false;                            // a twitch is under way
  bool trapped = false;

  void TrapIt();
  void StartAnimating() { animate = true; }
  void StopAnimating() { animate = false; }

  void OnEnable() override;
  void Update() override;

  engine::Routine Shudder();
};

}  // namespace game
