#include "levels/level3/wheel_name_manager.h"

#include "framework/cameras/vertical_swipe_cam.h"
#include "framework/save/save_system.h"
#include "framework/sound/audio_manager.h"
#include "levels/level3/mech_anim_enable.h"

namespace game {

// The windows count again from the enters that follow: the physics sends one for every
// letter a window holds when the room comes back, and no exit when it went.
void WheelNameManager::OnEnable() { nameNo = 0; }

void WheelNameManager::Update() {
  if (nameNo != kWindows || IsSolved) return;
  AudioManager* audio = AudioManager::Instance();
  audio->TriggerEvent("event_chimes", gameObject());
  audio->TriggerEvent("_01clockshop_calendar_wheel_half", gameObject());
  IsSolved = true;
  SaveSystem::Save();
  audio->TriggerEvent("bird_assemble", gameObject());
  if (MechAnimEnable* bird = mechRaven.get()) bird->WakeUp();
  if (VerticalSwipeCam* c = cam.get()) c->AnimateToHeight(1);
}

}  // namespace game
