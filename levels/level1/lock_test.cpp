/*
 * Raises a pin as the crank's arm nears it and turns a full crossing into a move for the box.
 * Update remembers the side of entry in startingLeft_ and compares it with the side on which the
 * arm leaves.
 */
#include "levels/level1/lock_test.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "framework/sound/audio_manager.h"
#include "levels/level1/jack_box.h"

namespace game {

using namespace engine;

void LockTest::Awake() { rootPos_ = transform()->localPosition(); }

float LockTest::Closeness() const {
  const Transform* h = handle.get();
  if (!h) return 0;
  // With a range of 0.15, a dot product of 0.85 gives 0, 0.925 gives 0.5 and 1 gives 1.
  return Mathf::InverseLerp(1 - reactionRange, 1, Vector3::Dot(-h->up(), transform()->up()));
}

bool LockTest::ArmOnLeft() const {
  const Transform* h = handle.get();
  return h && Vector3::Dot(-h->up(), transform()->right()) < 0;
}

void LockTest::Update() {
  const float k = Closeness();
  // At closeness 0 the pin sits movementRange below its stored position.
  transform()->SetLocalPosition(rootPos_ + Vector3::up * Mathf::SmoothStep(-movementRange, 0, k));
  if (k > 0 && !movingUp_) {
    movingUp_ = true;
    startingLeft_ = ArmOnLeft();
    AudioManager::Instance()->TriggerEvent("jib_handle_tick", gameObject());
  } else if (movingUp_ && Mathf::Approximately(k, 0)) {
    movingUp_ = false;
    // Backing out on the side it came in from is no move.
    if (ArmOnLeft() != startingLeft_) {
      if (JackBox* box = jackBox.get()) box->SetTransition(startingLeft_);
    }
  }
}

}  // namespace game
