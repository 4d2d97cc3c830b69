/*
 * A key press starts a routine that sets the clock, then each frame advances its minute angle and
 * copies it to the view. The start number in call lets only the newest routine keep turning.
 */
#include "devtools/trailer_cam.h"

#include "engine/core/debug.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "framework/clock/clock.h"
#include "framework/input/developer_keys.h"

namespace game {

using namespace engine;

void TrailerCam::Update() {
  if (Input::GetKeyDown(DeveloperKeys::Of(DevKey::TrailerStart))) StartRoutine(CamAnim());
}

Routine TrailerCam::CamAnim() {
  const int myCall = ++call;
  Clock* c = clock.get();
  if (!c) co_return;
  // Seven turns of 360 degrees make 2520.
  c->minuteAngle = startAngle + 2520;  // seven hours on
  Debug::Log("TrailerCam: turning from {0}", c->minuteAngle);
  while (myCall == call) {
    // Fetched again after every wait, since the clock may have gone between frames.
    if (!(c = clock.get())) co_return;
    const float a = Mathf::Repeat(c->minuteAngle, 360);
    // Full speed up to breakStartAngle, then falling evenly: with the defaults, 310 is halfway
    // from 270 to 350 and gives 45.
    const float speed =
        Mathf::Lerp(turnSpeed, 0, Mathf::InverseLerp(breakStartAngle, stopAngle, a));
    c->AddToMinuteAngle(speed * Time::deltaTime());
    transform()->SetLocalEulerAngles({0, c->minuteAngle, 0});
    // The speed nears zero at stopAngle, so a small tolerance ends the turn. An angle already past
    // it halts too.
    if (stopAngle - a < 0.02f) {
      Debug::Log("TrailerCam: halted at {0:.1f}", Mathf::Repeat(c->minuteAngle, 360));
      co_return;
    }
    co_await NextFrame();
  }
}

}  // namespace game
