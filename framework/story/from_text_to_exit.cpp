#include "framework/story/from_text_to_exit.h"

#include "engine/text/typeset.h"
#include "framework/scenes/scene_loading.h"
#include "framework/sound/audio_manager.h"
#include "framework/sound/theme_and_ambience.h"
#include "framework/story/time_you_lost.h"

namespace game {

using namespace engine;

void FromTextToExit::Tapped() {
  if (TimeYouLost* minutes = timeNumber.get()) minutes->RemoveMinutes();
  AudioManager::Instance()->TriggerEvent("world_zoom_movement", gameObject());
  ThemeAndAmbience::FallIntoClock();
  if (Typeset* text = m_Text.get()) text->SetEnabled(false);
  // No room answers to the intro exit: a change of room would be refused and leave the
  // player here, so the way out is the ending's scene.
  SceneLoading::Load("TheEnd");
}

}  // namespace game
