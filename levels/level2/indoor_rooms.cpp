/*
 * Switches the shared sound state and controls to indoors and back again. The two halves meet in
 * the back button: its callback calls the room's Exit, and House02's Exit calls LeaveForTheForest.
 */
#include "levels/level2/indoor_rooms.h"

#include "framework/cameras/vertical_swipe_cam.h"
#include "framework/core/sister_set.h"
#include "framework/input/controll.h"
#include "framework/input/tap_circles.h"
#include "framework/rooms/room_manager.h"
#include "framework/sound/audio_manager.h"
#include "framework/sound/play_forest_ambience.h"
#include "interface/back_button.h"

namespace game {

void ShowIndoors(Room& room, VerticalSwipeCam* swipe) {
  AudioManager::Instance()->SetState("location", "house");
  TapCircles::LightAngle = 55;
  Controll::Inside();
  // The callback holds the room by reference, so the room must live for as long as the button can
  // call it.
  BackButton::Show([&room] { room.Exit(Room::Name::_02_Hub); }, 0, swipe);
}

void LeaveForTheForest(Room& room, PlayForestAmbience* forest, Room::Name toRoom) {
  AudioManager* audio = AudioManager::Instance();
  audio->TriggerEvent(SisterSet::Brenna() ? "door_wood_exit_bre" : "door_wood_exit_iso",
                      room.gameObject());
  audio->SetState("location", "forest");
  if (forest) forest->AmbToForest();
  Controll::Outside();
  RoomManager::ChangeRoom(room.RoomName(), toRoom);
}

}  // namespace game
