/*
 * Holds the needle at the played sister's angle plus a noise tremble, and opens the lid: over a
 * second through OpenLidAnim, or at once in OnEnable when the generator already runs.
 */
#include "levels/level3/gauge.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/math/random.h"
#include "framework/core/sister_set.h"
#include "levels/level3/generator.h"

namespace game {

using namespace engine;

void Gauge::Awake() {
  randomness = Random::Range(0.0f, 36865.0f);
  if (SisterSet::Brenna()) {
    transform()->SetLocalRotation(Quaternion::Euler(0, 0, 180));
    if (Transform* rose = nesw.get()) rose->SetLocalRotation(Quaternion::Euler(0, 0, 180));
  }
}

void Gauge::OnEnable() {
  if (Transform* l = lid.get(); l && Generator::IsRunning) {
    l->SetLocalRotation(Quaternion::Euler(0, 0, 180));
  }
}

void Gauge::Update() {
  Transform* n = needle.get();
  if (!n) return;
  const float base = SisterSet::Brenna() ? solvedAngleBrenna : solvedAngleIsolde;
  // randomness starts each gauge at its own point in the noise, so two gauges do not tremble in
  // step.
  const float tremble =
      kTremble * Mathf::PerlinNoise(10 * Time::realtimeSinceStartup() + randomness, 3);
  n->SetLocalRotation(Quaternion::Euler(0, 0, tremble + base));
}

Routine Gauge::OpenLidAnim() {
  float t = 0;
  while (true) {
    t += Time::deltaTime();
    if (Transform* l = lid.get()) {
      l->SetLocalRotation(Quaternion::Euler(0, 0, Mathf::SmoothStep(0, 1, t) * 180));
    }
    co_await NextFrame();
    // Tested after the pose, so the lid has reached 180 degrees when the loop ends.
    if (t >= 1) break;
  }
}

}  // namespace game
