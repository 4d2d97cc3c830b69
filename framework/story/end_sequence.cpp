/*
 * Chains two chapter texts through their callbacks and then leaves the scene: the common text's
 * callback shows the sister's, and that one's runs GoToIntro. The callbacks hold a Ref rather than
 * a raw pointer, so GoToIntro is skipped if the component is gone.
 */
#include "framework/story/end_sequence.h"

#include "engine/core/ref.h"
#include "framework/core/sister_set.h"
#include "framework/scenes/scene_loading.h"
#include "framework/sound/audio_manager.h"
#include "framework/sound/theme_and_ambience.h"
#include "interface/text_anim/chapter_text_anim.h"

namespace game {

using namespace engine;

void EndSequence::OnEnable() {
  Ref<EndSequence> self(this);
  ChapterTextAnim::ShowText(
      "End_Text1",
      [self] {
        ChapterTextAnim::ShowText(
            SisterSet::Brenna() ? "End_Text_Brenna1" : "End_Text_Isolde1",
            [self] {
              if (EndSequence* end = self.get()) end->GoToIntro();
            },
            0);
      },
      0);
}

void EndSequence::GoToIntro() {
  AudioManager::Instance()->TriggerEvent("world_zoom_movement", gameObject());
  ThemeAndAmbience::FallIntoClock();
  SceneLoading::Load("TheEnd");
}

}  // namespace game
