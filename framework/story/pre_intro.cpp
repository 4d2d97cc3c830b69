/*
 * Shows one of two chapter texts on entry and changes to the intro when the text reports back
 * through its callback. Exit only asks the room manager for the change, without an animation of
 * its own.
 */
#include "framework/story/pre_intro.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/math/color.h"
#include "framework/core/sister_set.h"
#include "framework/fade/effect_cam.h"
#include "framework/input/tap_circles.h"
#include "framework/rooms/room_manager.h"
#include "interface/text_anim/chapter_text_anim.h"

namespace game {

void PreIntro::Enter() {
  TapCircles::LightAngle = 0;
  EffectCam::SetGradientColor(engine::Color::black);
  EffectCam::SetGradientMultiply(true);
  if (!ChapterTextAnim::Inst()) {
    // A text that never shows can never be closed: go on to the intro.
    engine::Debug::LogWarning("PreIntro '{0}': no chapter text in the scene; on to the intro",
                              gameObject()->name());
    Exit(Name::Intro);
    return;
  }
  // The callback outlives this call, so it holds a reference instead of a bare pointer: if the
  // room is gone by then, nothing happens.
  engine::Ref<PreIntro> self(this);
  ChapterTextAnim::ShowText(
      SisterSet::Brenna() ? "Before_Intro" : "Before_Intro2",
      [self] {
        if (PreIntro* room = self.get()) room->Exit(Name::Intro);
      },
      2.0f);
}

void PreIntro::Exit(Name toRoom) { RoomManager::ChangeRoom(Name::PreIntro, toRoom); }

}  // namespace game
