/*
 * Filters contacts by tag, lets the first one pass silently, and sends the camera's height with
 * the chime on later ones.
 */
#include "levels/level3/tower_hour_trigger.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "framework/cameras/vertical_swipe_cam.h"
#include "framework/sound/audio_manager.h"

namespace game {

using namespace engine;

void TowerHourTrigger::OnTriggerEnter(Collider* other) {
  if (!other || !other->gameObject()->CompareTag("C1")) return;
  if (firstStrike == 0) {
    firstStrike = 1;
    return;
  }
  if (firstStrike != 1) return;
  // Without a camera the last height is kept, which is 0 at first.
  if (const VerticalSwipeCam* c = cam.get()) towerRange = c->height;
  AudioManager* audio = AudioManager::Instance();
  audio->SetRTPC("percentage", towerRange, gameObject());
  audio->TriggerEvent("tower_chime_light", gameObject());
}

}  // namespace game
