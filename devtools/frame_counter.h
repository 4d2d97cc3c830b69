#pragma once

#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Text;
}

namespace game {

// Shows the frames per second, averaged over half a second of real time, as two digits
// capped at "60".
class FrameCounter : public engine::Component {
 public:
  static constexpr float step = 0.5f;  // seconds of real time per reading

  engine::Ref<engine::Text> text;  // its own, taken when enabled
  float delta = 0;                 // frame time summed over the reading, seconds
  float checkTime = 0;             // real time the reading began
  int frames = 0;
  std::array<std::string, 200> numbers;  // "00" ... "199"

  void Awake() override;
  void OnEnable() override;
  void Update() override;
};

}  // namespace game
