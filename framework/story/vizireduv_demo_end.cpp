/*
 * Plays the closing texts as one routine that starts afresh on each enable. ShowEndTexts awaits a
 * fade in, a hold and a fade out in turn, so each step begins only when the one before has ended.
 * The sister chosen in the save decides both the hold time and whether the second text plays.
 * GoToIntro stands apart from this sequence and loads the title.
 */
#include "framework/story/vizireduv_demo_end.h"

#include <utility>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/math/color.h"
#include "engine/math/mathf.h"
#include "engine/text/typeset.h"
#include "framework/core/sister_set.h"
#include "framework/scenes/scene_loading.h"
#include "framework/sound/audio_manager.h"
#include "framework/sound/theme_and_ambience.h"

namespace game {

using namespace engine;

void VizireduvDemoEnd::OnEnable() {
  // Both start transparent, or the second text would show at full strength while the first one
  // plays.
  for (Typeset* text : {tmp1.get(), tmpA.get()}) {
    if (text) text->SetColor(Color(1, 1, 1, 0));
  }
  StartRoutine(ShowEndTexts());
}

void VizireduvDemoEnd::GoToIntro() {
  AudioManager::Instance()->TriggerEvent("world_zoom_movement", gameObject());
  ThemeAndAmbience::FallIntoClock();
  // No room answers to the intro exit; the title is where the demo ends.
  SceneLoading::Load("TitleScreen_New");
}

Routine VizireduvDemoEnd::ShowEndTexts() {
  Debug::Log("Showing End Texts");
  const bool first = SisterSet::Brenna();
  const float hold = first ? kHoldBrenna : kHoldIsolde;
  Routine in1 = FadeText(tmp1, true);
  co_await std::move(in1);
  Routine hold1 = Hold(hold);
  co_await std::move(hold1);
  Routine out1 = FadeText(tmp1, false);
  co_await std::move(out1);
  if (first) {
    Routine inA = FadeText(tmpA, true);
    co_await std::move(inA);
    Routine holdA = Hold(hold);
    co_await std::move(holdA);
    Routine outA = FadeText(tmpA, false);
    co_await std::move(outA);
  }
  if (GameObject* shown = resText.get()) shown->SetActive(true);
}

Routine VizireduvDemoEnd::FadeText(Ref<Typeset> text, bool fadeIn) {
  float t = 0;
  while (t < kFadeTime) {
    t += Time::deltaTime();
    // The last step can pass 1: t = 0.69 plus a 0.02 s frame gives u = 1.014, so the final colour
    // relies on SmoothStep holding its end value.
    const float u = t / kFadeTime;
    if (Typeset* shown = text.get()) {
      shown->SetColor(
          Color(1, 1, 1, fadeIn ? Mathf::SmoothStep(0, 1, u) : Mathf::SmoothStep(1, 0, u)));
    }
    co_await NextFrame();
  }
}

Routine VizireduvDemoEnd::Hold(float seconds) {
  // A press any time during the hold counts; a player who never presses stays here.
  float t = 0;
  bool pressed = false;
  for (;;) {
    t += Time::deltaTime();
    // Polled only here: a click that starts and ends during a fade is missed, while a button still
    // held when the hold begins counts.
    if (Input::GetMouseButton(0) || Input::GetMouseButtonDown(0)) pressed = true;
    // With a hold of 3 s, a press at 1 s ends it at 3 s and a press at 5 s ends it at once.
    if (t >= seconds && pressed) co_return;
    co_await NextFrame();
  }
}

}  // namespace game
