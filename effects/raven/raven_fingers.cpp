/*
 * Each frame poses the finger feathers, the other feathers and the extra feather from spread,
 * adding noise about x to the first two groups.
 */
#include "effects/raven/raven_fingers.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"

namespace game {

using engine::Mathf;

void Raven_Fingers::Update() {
  const float now = engine::Time::realtimeSinceStartup();
  auto jitter = [&](std::size_t i) {
    // The large step per index takes each feather to a different stretch of the noise, so they
    // don't move in unison.
    const float noise = Mathf::PerlinNoise(static_cast<float>(i) * 355.54f + now, 0.325f);
    return spreadAmount * random * (2.0f * noise - 0.5f);
  };
  const float n = static_cast<float>(fingers.size());
  for (std::size_t i = 0; i < fingers.size(); ++i) {
    if (engine::Transform* t = fingers[i].get()) {
      // With spread 1, spreadAmount 10 and five fingers, the angles are 4, 8, 12, 16 and 20
      // degrees.
      t->SetLocalEulerAngles(
          {jitter(i), 0, spread * spreadAmount * 2.0f * static_cast<float>(i + 1) / n});
    }
  }
  for (std::size_t i = 0; i < feathers.size(); ++i) {
    engine::Transform* t = feathers[i].get();
    if (!t) continue;
    const float closedAngle = i < closedAngles.size() ? closedAngles[i] : 0.0f;
    t->SetLocalEulerAngles({jitter(i), 0, Mathf::Lerp(closedAngle, 0, spread)});
  }
  if (engine::Transform* extra = extraFeather.get()) {
    const engine::Vector2 p = engine::Vector2::Lerp(extraA, extraB, spread);
    extra->SetLocalPosition({p.x, p.y, 0});
  }
}

}  // namespace game
