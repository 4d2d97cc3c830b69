/*
 * Lets the key be picked up once: a tap plays a sound, hands the key to the overlay, then records
 * ownership and saves. HasSecretKey, shared with the shop door, also hides the key on later loads.
 */
#include "levels/level2/clock_shop_key.h"

#include "engine/core/game_object.h"
#include "framework/core/sister_set.h"
#include "framework/save/save_system.h"
#include "framework/sound/audio_manager.h"
#include "interface/local_ui_anchor.h"
#include "levels/level2/clock_shop_opening.h"

namespace game {

using namespace engine;

void ClockShopKey::Awake() {
  if (ClockShopOpening::HasSecretKey) gameObject()->SetActive(false);
}

void ClockShopKey::TapReaction() {
  // Taken already: a second tap while the key still flies takes nothing more.
  if (ClockShopOpening::HasSecretKey) return;
  AudioManager::Instance()->TriggerEvent(SisterSet::Brenna() ? "intr_press_bre" : "intr_press_iso",
                                         gameObject());
  Ref<GameObject> self(gameObject());
  LocalUIAnchor::ShowAndTake(localUIShow, [self] {
    if (GameObject* go = self.get()) go->SetActive(false);
  });
  // Set at once and not in the callback, so the guard above already holds while the overlay is
  // still showing the key.
  ClockShopOpening::HasSecretKey = true;
  SaveSystem::Save();
}

}  // namespace game
