#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "framework/rooms/room.h"

namespace engine {
class GameObject;
class Material;
class Transform;
}  // namespace engine

namespace game {

class Clock;
class ClockHandDrag;
class IntroCam;
class PlayForestAmbience;
class RotateLid;
class SpiralFunnel;

// The intro room: the old clock that the player sets and winds. Its exit strikes the
// clock, makes it tremble and spin backwards and dives the camera into it while the
// scene fades into the hub.
class Intro : public Room {
 public:
  static constexpr float kZoomSoundDelay = 2.5f;  // seconds after the exit
  static constexpr float kChangeDelay = 1.2f;     // seconds after the exit

  engine::Ref<Clock> clock;
  engine::Ref<IntroCam> cam;
  engine::Ref<RotateLid> clockLid;
  engine::Ref<SpiralFunnel> funnel;
  engine::Ref<engine::Transform> clockBody;  // shaken as the clock spins
  engine::Ref<ClockHandDrag> drag;           // switched off on exit
  engine::Ref<engine::GameObject> faceBrenna;
  engine::Ref<engine::GameObject> faceIsolde;
  bool animateClock = false;  // the clock animations run while set
  engine::Ref<PlayForestAmbience> forAmb;
  engine::Ref<engine::GameObject> lid;  // its mesh renderer gets the sister's material
  std::shared_ptr<engine::Material> brenna;
  std::shared_ptr<engine::Material> isolde;
  engine::Ref<engine::GameObject> lidText;  // hidden when the room is created

  // The sister's ambience, lid and face.
  void Awake() override;
  // Starts the camera's opening pan.
  void Enter() override;
  void Exit(Name toRoom) override;
  void FadedOut() override;

 private:
  engine::Routine ZoomSound();
  engine::Routine ChangeAfterStrike(Name toRoom);
  engine::Routine ClockAnim();
  engine::Routine BodyShake();
};

}  // namespace game
