#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class Collider;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class MothWing;
class SteamMothManager;

// A moth that the player taps: it flaps off toward its target and, a few seconds later,
// reports to the steam-and-moth manager and takes its body away.
class ClickMoth : public engine::Component {
 public:
  static constexpr float kReportDelay = 3.5f;  // seconds from the tap to the report

  engine::Ref<engine::Collider> moth;  // its own, taken when enabled
  engine::Ref<SteamMothManager> smMan;
  std::vector<engine::Ref<MothWing>> mWing;
  bool touch = false;  // tapped; never cleared
  engine::Ref<engine::Transform> target;
  float speed = 1;                       // units per second
  engine::Ref<engine::GameObject> body;  // removed at the end

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  engine::Routine FlyAway();
  bool flightStarted_ = false;
};

}  // namespace game
