#include "levels/level1/well01.h"

#include "framework/core/sister_set.h"
#include "framework/fade/effect_cam.h"
#include "framework/input/tap_circles.h"
#include "framework/rooms/room_manager.h"
#include "framework/sound/audio_manager.h"
#include "framework/sound/play_forest_ambience.h"
#include "interface/back_button.h"

namespace game {

void Well01::Enter() {
  const bool brenna = SisterSet::Brenna();
  AudioManager* audio = AudioManager::Instance();
  audio->TriggerEvent(brenna ? "well_enter_bre" : "well_enter_iso", gameObject());
  audio->TriggerEvent("amb_underwater", gameObject());
  TapCircles::LightAngle = 0;
  EffectCam::SetGradientColor(engine::Color::black);
  EffectCam::SetGradientMultiply(true);
  BackButton::Show([this] { Exit(Name::_01_Hub); }, 270, nullptr);
}

void Well01::Exit(Name toRoom) {
  AudioManager::Instance()->TriggerEvent(SisterSet::Brenna() ? "well_exit_bre" : "well_exit_iso",
                                         gameObject());
  if (PlayForestAmbience* forest = forAmb.get()) forest->AmbToForest();
  RoomManager::ChangeRoom(RoomName(), toRoom);
}

}  // namespace game
