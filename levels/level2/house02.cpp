/*
 * Runs the house's entry, exit and fade-out. Enter plays the door, wakes the swipe camera, starts
 * the ambience on the camera's object and hands over to ShowIndoors, whose back button leads to
 * Exit. FadedOut then returns the camera to its starting end and disables it.
 */
#include "levels/level2/house02.h"

#include "engine/core/game_object.h"
#include "framework/cameras/vertical_swipe_cam.h"
#include "framework/core/sister_set.h"
#include "framework/sound/audio_manager.h"
#include "framework/sound/play_forest_ambience.h"
#include "levels/level2/indoor_rooms.h"

namespace game {

void House02::Enter() {
  AudioManager* audio = AudioManager::Instance();
  audio->TriggerEvent(SisterSet::Brenna() ? "door_wood_enter_bre" : "door_wood_enter_iso",
                      gameObject());
  game::VerticalSwipeCam* swipe = VerticalSwipeCam.get();
  // Without a camera the ambience has no object to play on and is skipped; ShowIndoors still runs,
  // with null.
  if (swipe) {
    swipe->SetEnabled(true);
    audio->TriggerEvent(SisterSet::Brenna() ? "amb_house_brenna" : "amb_house_isolde",
                        swipe->gameObject());
    audio->TriggerEvent("amb_rain_inside", swipe->gameObject());
    audio->SetRTPC("percentage", 1, swipe->gameObject());
  }
  ShowIndoors(*this, swipe);
}

void House02::Exit(Name toRoom) { LeaveForTheForest(*this, forAmb.get(), toRoom); }

void House02::FadedOut() {
  // The camera is shared with the hub: back to its start, and at rest.
  if (game::VerticalSwipeCam* swipe = VerticalSwipeCam.get()) {
    swipe->SetEditorPos(swipe->startingAtTop);
    swipe->SetEnabled(false);
  }
}

}  // namespace game
