#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game {

class FaceCenter;

// Sways a foliage sprite about its facing by up to range degrees, faster in turbulent
// wind, on real time.
class FoliageSway : public engine::Component {
 public:
  engine::Ref<FaceCenter> faceCenter;  // empty: the one on this object, if any
  float offset = 0;                    // phase, drawn from 0..345 when created
  float range = 0;                     // degrees of sway

  // The sway angle in degrees at real time t.
  float SwayAngle(float t) const;

  void Awake() override;
  void Update() override;
};

}  // namespace game
