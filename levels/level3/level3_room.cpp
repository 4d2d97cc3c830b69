/*
 * Holds the entering and leaving steps that the level's rooms share. EnterWith starts the sounds,
 * enables the swipe camera and shows a back button that calls the room's own Exit; an Exit built
 * on LeaveWith then plays the leaving sound and asks for the room change. FadedOut puts the camera
 * back and disables it.
 */
#include "levels/level3/level3_room.h"

#include "engine/core/game_object.h"
#include "framework/cameras/vertical_swipe_cam.h"
#include "framework/core/sister_set.h"
#include "framework/input/controll.h"
#include "framework/input/tap_circles.h"
#include "framework/rooms/room_manager.h"
#include "framework/sound/audio_manager.h"
#include "framework/sound/play_forest_ambience.h"
#include "interface/back_button.h"

namespace game {

std::string_view Level3Room::BySister(std::string_view brenna, std::string_view isolde) {
  return SisterSet::Brenna() ? brenna : isolde;
}

void Level3Room::EnterWith(std::string_view door, std::string_view ambience, bool ambienceOnRoom,
                           float percentage, float lightAngle, bool inside) {
  AudioManager* audio = AudioManager::Instance();
  audio->TriggerEvent(door, gameObject());
  game::VerticalSwipeCam* swipe = VerticalSwipeCam.get();
  // The camera is optional: without it the room still opens, but ambience meant for the camera is
  // not triggered and no percentage is set.
  if (swipe) swipe->SetEnabled(true);  // enabling puts the camera at its start
  engine::GameObject* camObject = swipe ? swipe->gameObject() : nullptr;
  if (ambienceOnRoom) {
    audio->TriggerEvent(ambience, gameObject());
  } else if (camObject) {
    audio->TriggerEvent(ambience, camObject);
  }
  // A negative percentage means the room has none; House03 passes -1 for this.
  if (camObject && percentage >= 0) audio->SetRTPC("percentage", percentage, camObject);
  TapCircles::LightAngle = lightAngle;
  if (inside) Controll::Inside();
  BackButton::Show([this] { Exit(Name::_03_Hub); }, 0, swipe);
}

void Level3Room::LeaveWith(std::string_view sound, bool outside, Name toRoom,
                           const std::function<void()>& afterSound) {
  AudioManager::Instance()->TriggerEvent(sound, gameObject());
  // An empty function is skipped, so rooms with nothing to add can leave the argument out.
  if (afterSound) afterSound();
  if (PlayForestAmbience* forest = forAmb.get()) forest->AmbToForest();
  if (outside) Controll::Outside();
  RoomManager::ChangeRoom(RoomName(), toRoom);
}

void Level3Room::FadedOut() {
  // The camera is the hub's too: back to its start, resting.
  if (game::VerticalSwipeCam* swipe = VerticalSwipeCam.get()) {
    swipe->SetEditorPos(swipe->startingAtTop);
    swipe->SetEnabled(false);
  }
}

}  // namespace game
