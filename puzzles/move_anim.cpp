#include "puzzles/move_anim.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/animation_curve.h"
#include "engine/physics/collider.h"
#include "framework/core/anim_curves.h"
#include "framework/input/controll.h"
#include "framework/sound/audio_manager.h"

namespace game {

using namespace engine;

void MoveAnim::Awake() {
  coll = GetComponent<Collider>();
  if (!coll) {
    Destroy(this);
    return;
  }
  position = transform()->position();
  Controll::onTappedCollider.Add(
      this, [this](Collider* collider, bool tapStart) { OnTappedCollider(collider, tapStart); });
}

void MoveAnim::OnDestroy() { Controll::onTappedCollider.Remove(this); }

void MoveAnim::OnTappedCollider(Collider* collider, bool tapStart) {
  if (tapStart || !collider || collider != coll.get()) return;
  // Still subscribed while switched off; a prop that is out of the scene neither sounds
  // nor jumps (a routine could not run on it).
  if (!gameObject()->activeInHierarchy()) return;
  AudioManager::Instance()->TriggerEvent(sound, gameObject());
  StartRoutine(Jump());
}

Routine MoveAnim::Jump() {
  const int myTap = ++tap;
  float lerp = 0;
  while (lerp < 1 && myTap == tap) {
    // Asked every step: the table belongs to the scene and may go before the jump ends.
    const AnimationCurve* curveX = AnimCurves::GetCurve(AnimCurves::CurveName::MoveAnimX);
    const AnimationCurve* curveY = AnimCurves::GetCurve(AnimCurves::CurveName::MoveAnimY);
    if (!curveX || !curveY) {
      warnedNoCurves_.Warn(
          "MoveAnim on {0}: the scene has no MoveAnimX and MoveAnimY curves; it does not jump",
          gameObject()->name());
      co_return;
    }
    lerp += Time::deltaTime() * kJumpSpeed;
    transform()->SetPosition(
        {position.x * curveX->Evaluate(lerp), position.y * curveY->Evaluate(lerp), position.z});
    co_await NextFrame();
  }
}

}  // namespace game
