#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector3.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

class PlayAnimation;

// A symbol button of the well's treasure machine: a tap opens its shutters, turns its
// pyramid one face on (60 degrees) while they are open, and closes them again. The press
// comes from the input service; the release is judged from the pointer (15 pixels).
class ClickWellButton : public engine::Component {
 public:
  static constexpr float kTapPixels = 15;
  static constexpr float kTurnDegrees = 60;  // one of the pyramid's six faces

  engine::Ref<engine::GameObject> buttonOn;  // the raised look, hidden while it runs
  engine::Ref<engine::GameObject> shutterUp;
  engine::Ref<engine::GameObject> shutterDown;
  // The shutters' closed (from) and open (to) places, read when a press starts.
  engine::Ref<engine::GameObject> fromAnchorTop;
  engine::Ref<engine::GameObject> toAnchorTop;
  engine::Ref<engine::GameObject> fromAnchorBot;
  engine::Ref<engine::GameObject> toAnchorBot;
  engine::Ref<engine::GameObject> pyramid;
  engine::Ref<engine::GameObject> animObj;  // carries the PlayAnimation
  float duration = 0.2f;                    // seconds, each way of the shutters

  bool running() const { return running_; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // Out over `duration`, the turn, back over `duration`; the collider is off meanwhile.
  // Ends without touching anything once the machine has opened or the shutters are gone.
  engine::Routine ShutterRoutine(engine::Vector3 fromTop, engine::Vector3 toTop,
                                 engine::Vector3 fromBot, engine::Vector3 toBot, std::uint32_t run);

 private:
  void TurnPyramid();
  // Shown and tappable again; closeShutters also puts them back when a run was cut off.
  void Ready(bool closeShutters);

  engine::Ref<PlayAnimation> animScript;
  engine::Ref<engine::Collider> col;
  bool isActive = false;
  engine::Vector3 mouseDownPosition{};
  bool running_ = false;
  std::uint32_t run_ = 0;  // a disable ends the running routine by this count
};

}  // namespace game
