#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"

namespace game {

class Clock;
class PlayPause;

// Meteors that fall only while a clock shows an hour within a range: emission is set
// every frame from the clock's time.
class MeteorShower : public engine::Component {
 public:
  engine::Ref<Clock> clock;
  engine::Vector2 hours{0, 12};  // first and last hour, inclusive; fractional hours
  engine::Ref<PlayPause> playPause;

  // The clock's hour (minute angle / 360, 0 up to 12) lies within hours. False without a
  // clock.
  bool ClockShopIsOpen() const;

  void Awake() override;
  void OnEnable() override;
  void Update() override;
};

}  // namespace game
