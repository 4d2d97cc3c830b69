#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game {

class OpenTowerGate;
class WorldLamps;

// The level-3 lamps and gate: counts the lamps that stand right, chimes when the pattern
// (the lamps tagged "On" lit, the others dark) is complete, and opens the gate once the
// camera looks at it then.
class WorldLampManager : public engine::Component {
 public:
  static inline bool GateOpened = false;  // key "03.Gate"

  // The counts assume every lamp dark at the scene's start, 13 tagged "On", 11 not.
  static constexpr int kOnLamps = 13;
  static constexpr int kOffLamps = 11;

  int onLamps = -kOnLamps;   // 0 once every lamp tagged "On" is lit
  int offLamps = kOffLamps;  // 11 while every other lamp is dark
  engine::Ref<OpenTowerGate> oGate;
  bool lookingCam = false;
  bool isSound = false;
  std::vector<engine::Ref<WorldLamps>> worldLamps;  // in save order, "On01" first

  // Readies the lamps from the save.
  void Awake() override;
  void Update() override;

  void ChangeOnInt(bool add) { onLamps += add ? 1 : -1; }
  void ChangeOffInt(bool add) { offLamps += add ? 1 : -1; }
  void CamLooksAtTower() { lookingCam = true; }
  void CamNotLooksAtTower() { lookingCam = false; }
  bool PatternRight() const { return onLamps == 0 && offLamps == kOffLamps; }
};

}  // namespace game
