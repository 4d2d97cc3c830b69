#include "interface/start_title.h"

#include "engine/core/game_object.h"
#include "framework/sound/audio_manager.h"
#include "interface/experience_anim.h"
#include "interface/how_to.h"

namespace game {

using namespace engine;

void StartTitle::TapAction() {
  AudioManager::Instance()->TriggerEvent(sound, gameObject());
  if (GameObject* first = step1.get()) first->SetActive(false);
  // The callbacks hold the page by handle: the button may be gone when they run.
  Ref<GameObject> second = step2;
  ExperienceAnim::HideImage([second] {
    HowTo::Show(
        [second] {
          if (GameObject* page = second.get()) page->SetActive(true);
        },
        false, false);
  });
}

}  // namespace game
