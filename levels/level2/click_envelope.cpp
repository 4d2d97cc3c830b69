/*
 * A tap starts two things side by side: KeyShift nudges the envelope while the overlay shows it,
 * and the overlay's callback hides it, sets GotEnvelope and saves. The flag is static, so a later
 * Awake hides an envelope already taken.
 */
#include "levels/level2/click_envelope.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/render/sprite_renderer.h"
#include "framework/save/save_system.h"
#include "framework/sound/audio_manager.h"
#include "interface/local_ui_anchor.h"
#include "levels/level2/click_post_box.h"

namespace game {

using namespace engine;

void ClickEnvelope::Awake() {
  if (ClickPostBox::GotEnvelope) gameObject()->SetActive(false);
}

void ClickEnvelope::TapReaction() {
  // The collider stays under the finger while the overlay shows it.
  if (taking_) return;
  taking_ = true;
  AudioManager::Instance()->TriggerEvent("parchment", gameObject());
  StartRoutine(KeyShift());
  // The callback may run after the envelope is gone, so it holds a Ref and checks it; the flag and
  // the save go through either way.
  const Ref<ClickEnvelope> self(this);
  LocalUIAnchor::ShowAndTake(localUIShow, [self] {
    if (ClickEnvelope* e = self.get()) e->gameObject()->SetActive(false);
    ClickPostBox::GotEnvelope = true;
    SaveSystem::Save();
  });
}

Routine ClickEnvelope::KeyShift() {
  co_await WaitForSeconds(0.2f);
  Transform* part = keyTransform.get();
  SpriteRenderer* sprite = spriteRenderer.get();
  if (!part) co_return;
  const Vector3 p = part->localPosition();
  const Quaternion r = part->localRotation();
  const Quaternion turned = r * Quaternion::Euler(0, 0, -3);
  const float alpha = sprite ? sprite->color.a : 1;
  float t = 0;
  while (t < 1) {
    // This rate gives a move of 0.6 seconds, eased at both ends.
    t += Time::deltaTime() * 1.6666666f;
    const float s = Mathf::SmoothStep(0, 1, t);
    if (Transform* now = keyTransform.get()) {
      now->SetLocalPosition(Vector3::Lerp(p, p + Vector3(0.5f, 0.02f, 0), s));
      now->SetLocalRotation(Quaternion::Slerp(r, turned, s));
    }
    if (SpriteRenderer* sr = spriteRenderer.get()) {
      // An alpha of 0.8 ends at 0.9.
      sr->color = Color(1, 1, 1, Mathf::Lerp(alpha, alpha + 0.1f, s));
    }
    co_await NextFrame();
  }
}

}  // namespace game
