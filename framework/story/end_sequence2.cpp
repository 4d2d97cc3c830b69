/*
 * Plays the final screen as overlapping routines. One fades the texts in at once, while another
 * waits and hands over to StartLinks, which waits again, then starts the fade-out and shows the
 * buttons in the same step.
 */
#include "framework/story/end_sequence2.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/color.h"
#include "engine/math/mathf.h"
#include "engine/text/typeset.h"
#include "framework/story/time_you_lost.h"

namespace game {

using namespace engine;

void EndSequence2::Start() {
  StartRoutine(FadeTexts(true));
  if (GameObject* first = firstText.get()) first->SetActive(true);
  if (TimeYouLost* minutes = lostTime.get()) minutes->ShowMinutes();
  StartRoutine(WaitForIt(kFirstWait));
}

void EndSequence2::Update() {
  if (!isTheEnd) return;
  isTheEnd = false;
  // The buttons follow 3 s after the flag is seen: 1 s here plus kLinksWait. The wait begun in
  // Start is not cancelled.
  StartRoutine(WaitForIt(1));
}

Routine EndSequence2::FadeTexts(bool fadeIn) {
  float t = 0;
  while (t < 1.0f) {
    t += Time::deltaTime();
    const float alpha = fadeIn ? Mathf::SmoothStep(0, 1, t) : Mathf::SmoothStep(1, 0, t);
    for (const Ref<Typeset>& entry : typeset) {
      if (Typeset* text = entry.get()) text->SetColor(Color(1, 1, 1, alpha));
    }
    co_await NextFrame();
  }
}

Routine EndSequence2::WaitForIt(float seconds) {
  co_await WaitForSeconds(seconds);
  StartRoutine(StartLinks());
}

Routine EndSequence2::StartLinks() {
  co_await WaitForSeconds(kLinksWait);
  StartRoutine(FadeTexts(false));
  if (GameObject* links = buttons.get()) links->SetActive(true);
}

}  // namespace game
