#pragma once

#include "framework/clock/clock.h"
#include "scenes/support/rigs.h"

namespace engine {
class Camera;
}  // namespace engine

namespace game {

class Intro;
class PlayForestAmbience;

// "Intro": the old clock that a new game sets and winds, added to `rooms` inactive, ten
// units in front of `mainCamera` and facing it; the intro camera goes on the main camera.
//
// Under "Intro/Body" (the shaken body): "Dial" (the clock, with "HourHand", "MinuteHand"
// and the sisters' faces "FaceBrenna" and "FaceIsolde"), "Lid" (hinged on the dial's
// left, closed over it; dragged left to open) and "WindUp" (the winding part on top). The
// minute hand is reached once the lid is open. "Intro/Funnel" is the time funnel.
namespace intro_room {
// The clue: Brenna's face carries the hour, Isolde's the minute.
inline const Clock::Time kTriggerTime{3, 0};
inline const Clock::Time kStartTime{2, 15};  // where both sisters find the hands
constexpr float kClockDistance = 10.0f;      // units in front of the camera
constexpr float kDialRadius = 3.0f;
constexpr float kMinuteHandLength = 2.5f;
}  // namespace intro_room

Intro* BuildIntroRoom(SceneBuilder& b, RoomShell& rooms, engine::Camera* mainCamera,
                      PlayForestAmbience* forAmb);

}  // namespace game
