/*
 * Turns the first collision into sounds, the lizard's fall and a timed run of the clock's
 * animator. playingAnim is set while Landing waits, so finding it still set in OnEnable means the
 * routine was cut off, and SetAnim finishes its work.
 */
#include "levels/level2/physics_bottom_sound.h"

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "framework/input/cut_scene.h"
#include "framework/sound/audio_manager.h"
#include "levels/level2/treasure_fall.h"

namespace game {

using namespace engine;

void PhysicsBottomSound::SetAnim() {
  if (Animator* a = clockAnimator.get()) {
    const float length = anim ? anim->length() : 0;
    a->SetPlaybackTime(length);
    // Evaluated before the animator is disabled, since a disabled one would not apply the new time
    // by itself.
    a->Update(length);
    a->SetEnabled(false);
  }
  playingAnim = false;
  if (Collider* c = uiClockTrigger.get()) c->SetEnabled(true);
}

void PhysicsBottomSound::OnEnable() {
  if (playingAnim) SetAnim();
}

void PhysicsBottomSound::OnCollisionEnter(const Collision&) {
  // Later bounces also collide and must not start the landing again.
  if (madeSound) return;
  madeSound = true;
  AudioManager* audio = AudioManager::Instance();
  audio->TriggerEvent("_01basement_barrel_break", gameObject());
  audio->TriggerEvent("_01well_chest_lever_impact", gameObject());
  if (TreasureFall* fall = treasureFall.get()) fall->LizardFall();
  if (Collider* c = uiClockTrigger.get()) c->SetEnabled(true);
  StartRoutine(Landing());
}

Routine PhysicsBottomSound::Landing() {
  playingAnim = true;
  CutScene::Block block;
  if (Animator* a = clockAnimator.get()) a->SetEnabled(true);
  co_await WaitForSeconds(kLandingSeconds);
  if (Animator* a = clockAnimator.get()) a->SetEnabled(false);
  block.End();
  playingAnim = false;
}

}  // namespace game
