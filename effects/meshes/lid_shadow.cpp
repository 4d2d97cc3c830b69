/*
 * Each late update turns the lid's local y angle into an opening fraction from 0 to 1, which
 * drives both the z angle and the x scale.
 */
#include "effects/meshes/lid_shadow.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"

namespace game {

using engine::Mathf;
using engine::Vector3;

void LidShadow::OnEnable() { scale = transform()->localScale().x; }

void LidShadow::LateUpdate() {
  const engine::Transform* lid = clockLid.get();
  if (!lid) {
    if (!missingLogged_) {
      missingLogged_ = true;
      engine::Debug::LogError("LidShadow on {0}: no lid; the shadow stays as it is",
                              gameObject()->name());
    }
    return;
  }
  // Local y 270 gives 90 and so a fraction of 0.5.
  const float opened = Mathf::Clamp(lid->localEulerAngles().y - 180, 1.0f, 179.0f);
  const float a = Mathf::InverseLerp(1, 179, opened);
  engine::Transform* self = transform();
  self->SetLocalEulerAngles(Vector3(0, 0, Mathf::Lerp(angles.x, angles.y, a)));
  // Rises to 0.5 at half opening and falls back to 0, so doubling it blends from full width to
  // squash and back.
  const float p = Mathf::PingPong(a, 0.5f);
  self->SetLocalScale(Vector3(scale * Mathf::Lerp(1, squash, 2 * p), scale, scale));
}

}  // namespace game
