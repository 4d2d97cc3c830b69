/*
 * Awake checks the lamp split and restores the lamps, which report their changes into the two
 * counts; the update compares those counts each frame to chime and to open the gate.
 */
#include "levels/level3/world_lamp_manager.h"

#include "engine/core/debug.h"
#include "framework/save/save_system.h"
#include "framework/sound/audio_manager.h"
#include "levels/level3/open_tower_gate.h"
#include "levels/level3/world_lamps.h"

namespace game {

void WorldLampManager::Awake() {
  int tagged = 0;
  int others = 0;
  for (const auto& ref : worldLamps) {
    if (WorldLamps* lamp = ref.get()) ++(lamp->CompareTag("On") ? tagged : others);
  }
  // The start counts fit only that split; any other could never come right.
  if (tagged != kOnLamps || others != kOffLamps) {
    engine::Debug::LogWarning(
        "WorldLampManager: {0} lamps tagged On and {1} others, not {2} and {3}; the gate "
        "can never open",
        tagged, others, kOnLamps, kOffLamps);
  }
  for (std::size_t i = 0; i < worldLamps.size(); ++i) {
    // Numbers start at 1, so list order decides which saved slot a lamp uses.
    if (WorldLamps* lamp = worldLamps[i].get()) lamp->PrepareLight(static_cast<int>(i) + 1);
  }
}

void WorldLampManager::Update() {
  if (onLamps != 0) {
    // Breaking the pattern rearms the chime, which otherwise sounds once per completion.
    isSound = false;
    return;
  }
  if (offLamps == kOffLamps && !isSound) {
    AudioManager::Instance()->TriggerEvent("event_chimes", gameObject());
    isSound = true;
  }
  if (offLamps != kOffLamps) {
    isSound = false;
    return;
  }
  // The flag is set before saving, and it keeps the gate from being opened twice.
  if (lookingCam && !GateOpened) {
    GateOpened = true;
    SaveSystem::Save();
    if (OpenTowerGate* gate = oGate.get()) StartRoutine(gate->OpenSesame());
  }
}

}  // namespace game
