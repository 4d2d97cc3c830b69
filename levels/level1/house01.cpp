/*
 * Entering plays the sister's door sound and the house's ambience, sets the light and gradient,
 * and switches input to its indoor mode. The back button registered there calls Exit with the hub
 * as its goal, and Exit silences the house, restarts the forest and asks RoomManager for the
 * change.
 */
#include "levels/level1/house01.h"

#include "engine/core/game_object.h"
#include "framework/cameras/vertical_swipe_cam.h"
#include "framework/core/sister_set.h"
#include "framework/fade/effect_cam.h"
#include "framework/input/controll.h"
#include "framework/input/tap_circles.h"
#include "framework/rooms/room_manager.h"
#include "framework/sound/audio_manager.h"
#include "framework/sound/play_forest_ambience.h"
#include "interface/back_button.h"
#include "levels/level1/cage_creak.h"
#include "levels/level1/steam_machine.h"

namespace game {

void House01::Enter() {
  const bool brenna = SisterSet::Brenna();
  AudioManager* audio = AudioManager::Instance();
  audio->TriggerEvent(brenna ? "door_wood_enter_bre" : "door_wood_enter_iso", gameObject());
  audio->TriggerEvent("amb_house_windy", gameObject());
  TapCircles::LightAngle = 55;
  EffectCam::SetGradientColor(engine::Color::black);
  EffectCam::SetGradientMultiply(true);
  Controll::Inside();
  BackButton::Show([this] { Exit(Name::_01_Hub); }, 0, VerticalSwipeCam.get());
}

void House01::Exit(Name toRoom) {
  const bool brenna = SisterSet::Brenna();
  AudioManager* audio = AudioManager::Instance();
  audio->TriggerEvent(brenna ? "door_wood_exit_bre" : "door_wood_exit_iso", gameObject());
  // Each sister has her own looping sound source here, so just the current one's is stopped.
  if (brenna) {
    // The machine's and the wheel's loops; they resume on the next entry.
    if (SteamMachine* machine = sMach.get()) machine->Stop();
  } else if (CageCreak* cage = cCreak.get()) {
    cage->Stop();
  }
  if (PlayForestAmbience* forest = forAmb.get()) forest->AmbToForest();
  // Pairs with Inside in Enter; without it the indoor input mode would carry over into the next
  // room.
  Controll::Outside();
  RoomManager::ChangeRoom(RoomName(), toRoom);
}

}  // namespace game
