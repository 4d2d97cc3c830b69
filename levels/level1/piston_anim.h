#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace game {

// One crank and piston of the steam machine, posed from the wheel's angle: the pin goes
// round the wheel's centre, the piston's end slides along the horizontal line through it.
// The lengths are measured from the scene's pose when the linkage is created.
class PistonAnim : public engine::Component {
 public:
  engine::Ref<engine::Transform> wheel;         // the crank's centre
  engine::Ref<engine::Transform> weelPoint;     // the crank pin
  engine::Ref<engine::Transform> pistonPoint;   // the piston's end
  engine::Ref<engine::Transform> pistonSprite;  // optional: the rod, from the pin to the piston
  engine::Ref<engine::Transform> barSprite;     // optional: the piston, at its end
  float pistonLength = 0;                       // rod length, world units
  float aDistance = 0;                          // crank radius, world units
  float rad = 0;                                // the last crank angle, radians
  bool otherSide = false;                       // half a turn ahead

  // Degrees, 0 with the pin straight above the centre, positive clockwise on screen.
  void SetAngle(float angle);

  void Awake() override;
};

}  // namespace game
