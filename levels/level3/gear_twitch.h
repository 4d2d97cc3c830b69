#pragma once

#include "engine/core/component.h"
#include "levels/level3/i_mech_anim.h"

namespace game {

// A part of the bird that swings back and forth once it is awake: smooth, it slows toward
// both ends; otherwise it lingers in the middle and turns back sharply.
class GearTwitch : public engine::Component, public IMechAnim {
 public:
  float range = 20;  // degrees
  float offset = 0;  // phase, seconds
  float angleOffset = 0;
  float multi = 1;
  bool smooth = true;
  float time = 0;
  float currentMulti = 1;
  bool activeAnim = false;

  // The swing's share of range at the phase p (-1 to 1).
  static float Swing(float p, bool smooth);

  void Awake() override;
  void Update() override;
  void EnableAnim(bool active) override;
};

}  // namespace game
