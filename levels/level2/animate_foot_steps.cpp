/*
 * Fades the trail in by feeding one eased value each frame to SetLerp, which writes it to the text
 * and the ribbon.
 */
#include "levels/level2/animate_foot_steps.h"

#include "effects/paths/spline_mesh.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/text/typeset.h"
#include "interface/text_anim/spline_text.h"

namespace game {

using namespace engine;

void AnimateFootSteps::Show() { StartRoutine(ShowFade()); }

void AnimateFootSteps::SetLerp(float textLerp, float visibility) {
  SplineText* t = text.get();
  SplineMesh* m = mesh.get();
  // The test for more than zero keeps an empty text, where 0 equals 0, from counting as fully
  // flown away.
  if (t && t->BlockedChars > 0 && t->BlockedChars == t->meshText.charCount) {
    if (m) m->bVis = 0;
    t->bVis = 0;
    t->visiblity = 0;
    if (Typeset* ts = t->typeset.get()) ts->SetEnabled(false);
    return;
  }
  if (m) m->bVis = textLerp;
  if (t) {
    t->bVis = textLerp;
    t->visiblity = visibility;
  }
}

Routine AnimateFootSteps::ShowFade() {
  float t = 0;
  while (t < 1) {
    // At 0.7 a second the fade lasts about 1.4 seconds.
    t += Time::deltaTime() * 0.7f;
    const float s = Mathf::SmoothStep(0, 1, t);
    SetLerp(s, s);
    co_await NextFrame();
  }
}

}  // namespace game
