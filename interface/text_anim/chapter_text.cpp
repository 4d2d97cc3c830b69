/*
 * Fades the text out in white over about one second of game time after the tap, then activates the
 * year object.
 */
#include "interface/text_anim/chapter_text.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/text/typeset_base.h"
#include "framework/core/horvik_math.h"

namespace game {

void ChapterText::TappedAfterTyping() { StartRoutine(Fade()); }

engine::Routine ChapterText::Fade() {
  for (float lerp = 0;;) {
    lerp += engine::Time::deltaTime();
    if (engine::TypesetBase* text = m_TextComponent.get()) {
      text->SetColor(HorvikMath::A(engine::Color::white, engine::Mathf::SmoothStep(1, 0, lerp)));
    }
    // Tested after the colour is set, so the final value is applied before the loop ends.
    if (lerp >= 1.0f) break;
    co_await engine::NextFrame();
  }
  if (engine::GameObject* go = year.get()) go->SetActive(true);
}

}  // namespace game
