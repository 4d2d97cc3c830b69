/*
 * Tilts the lever to the angle of its new state. SetSwitch stores the state before it starts the
 * routine, which reads it to pick the end angle.
 */
#include "levels/level3/generator_on_off_switch.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "framework/sound/audio_manager.h"

namespace game {

using namespace engine;

void GeneratorOnOffSwitch::SetSwitch(bool on) {
  if (on == switchedOn) return;
  AudioManager::Instance()->TriggerEvent("intr_press_bre", gameObject());
  switchedOn = on;
  if (gameObject()->activeInHierarchy()) StartRoutine(SwitchAnim(++call_));
}

Routine GeneratorOnOffSwitch::SwitchAnim(std::uint32_t call) {
  const float start = transform()->localEulerAngles().z;
  const float end = switchedOn ? onAngle : offAngle;
  float t = 0;
  // SetSwitch raises call_ for each tilt, so an older routine stops here and two never turn the
  // lever against each other.
  while (call == call_) {
    t += kSwitchRate * Time::deltaTime();
    transform()->SetLocalRotation(Quaternion::Euler(0, 0, Mathf::LerpAngle(start, end, t)));
    co_await NextFrame();
    if (t >= 1) break;
  }
}

}  // namespace game
