#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace game {

// The steam machine's wobbling parts: each rocks about the forward axis on a sine of a
// clock that runs with the machine's speed.
class MachineAnim : public engine::Component {
 public:
  // One rocking part, set in the scene.
  struct AnimPart {
    engine::Ref<engine::Transform> trans;
    float offset = 0;    // phase, radians
    float speed = 1;     // radians of phase per unit of the wobble clock
    float amount = 1;    // degrees at the extremes
    float hardness = 1;  // above 1 the part snaps toward its extremes

    void SetTime(float time) const;
  };

  float multi = 1;  // scene value: rate of the wobble clock
  float animSpeed =
      0;  // written by the machine every frame: its speed, 1 per 1000 degrees a second
  std::vector<AnimPart> parts;
  float time = 0;  // the wobble clock

  void Update() override;
};

}  // namespace game
