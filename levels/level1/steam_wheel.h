#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/math/vector2.h"

namespace engine {
class Collider;
}

namespace game {

class Clock;
class SteamMothManager;

// The wheel of the second steam-and-moth arrangement: a drag round it turns the clock on
// its object (whose wheelMove turns the wheel), each full turn of the pointer round it is
// counted by the manager, and a release snaps the minute hand to a whole minute and
// throws that drag's turns away. Once the steam is complete the wheel spins for good.
class SteamWheel : public engine::Component {
 public:
  // Degrees: a jump this large is the pointer crossing the wheel's left side.
  static constexpr float kCrossing = 270;
  static constexpr float kSnapRate = 8;  // per second: the snap lasts about 0.125 seconds

  engine::Ref<engine::Transform> wheel;    // scene value: the grab target, carrying wheelCol
  engine::Ref<engine::Collider> wheelCol;  // taken from wheel when enabled
  engine::Ref<Clock> clock;                // the one on this object, taken when enabled
  engine::Ref<SteamMothManager> smMan;     // scene value
  float multiply = 1;                      // scene value: spin factor
  float speed = 0;  // degrees a frame of the final spin: multiply x the frame time when enabled
  bool draggingHandle = false;
  // Pixels, from the wheel's place on screen to the pointer, last frame.
  engine::Vector2 fingerDir{};
  float angle = 0;  // degrees, atan2 of the pointer round the wheel minus 90
  float lastAngle = 0;
  bool spinning = false;

  // Switches the wheel's own collider, its wheelMove and its clock off and spins it.
  void Spin();
  void onTappedCollider(engine::Collider* collider, bool tapStart);
  engine::Routine AddInt();
  engine::Routine RemoveInt();
  engine::Routine AddTurn();
  engine::Routine AnimateHand();

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  // From the wheel's place on screen to the pointer, pixels; zero without a camera.
  engine::Vector2 PointerDir() const;
};

}  // namespace game
