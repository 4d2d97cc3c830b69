/*
 * Runs a year count as one routine: sounds, a fade-in of one second, a hold of one second, then an
 * eased count. The timed load is switched on before the fade and runs alongside, so a
 * BetweenLevels wait under about 4.5 s leaves the scene before the last year is reached.
 */
#include "framework/story/count_down_years.h"

#include <cmath>
#include <string>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/color.h"
#include "engine/math/mathf.h"
#include "engine/text/typeset.h"
#include "framework/sound/audio_manager.h"
#include "framework/story/between_levels.h"

namespace game {

using namespace engine;

namespace {

constexpr float kCountSpeed = 0.4f;  // progress per second: 2.5 s

}  // namespace

void CountDownYears::OnEnable() { StartRoutine(CountDown()); }

void CountDownYears::EnableBetweenLevels() {
  GameObject* level = bLevel.get();
  // A missing object and a missing component both end in the warning, and the count still runs.
  if (BetweenLevels* between = level ? level->GetComponent<BetweenLevels>() : nullptr) {
    between->SetEnabled(true);
    return;
  }
  Debug::LogWarning(
      "CountDownYears on '{0}': no BetweenLevels component on '{1}'; no level is loaded",
      gameObject()->name(), level ? level->name() : "(none)");
}

void CountDownYears::Show(int year) {
  if (Typeset* t = typeset.get()) t->SetText(std::to_string(year));
}

Routine CountDownYears::CountDown() {
  Typeset* text = typeset.get();
  if (!text) {
    Debug::LogWarning("CountDownYears on '{0}': no text set; the years are not shown",
                      gameObject()->name());
  } else {
    text->SetText("");
  }
  EnableBetweenLevels();
  AudioManager* audio = AudioManager::Instance();
  audio->TriggerEvent("world_year_count_reset", gameObject());
  audio->TriggerEvent("world_year_count_start", gameObject());
  Show(startYear);

  for (float t = 0; t < 1.0f;) {
    t += Time::deltaTime();
    if (Typeset* shown = typeset.get()) shown->SetColor(Color(1, 1, 1, Mathf::SmoothStep(0, 1, t)));
    co_await NextFrame();
  }
  co_await WaitForSeconds(1.0f);

  const float s = static_cast<float>(startYear);
  const float e = static_cast<float>(endYear);
  // startYear is already on screen, so equal start and end years post no count sound.
  int shown = startYear;
  for (float lerp = 0;;) {
    lerp += kCountSpeed * Time::deltaTime();
    // From 1927 to 1932, a blend of 0.5 gives 1929.5 and shows 1930. Counting down, 1930.2 still
    // shows 1931.
    const int y = static_cast<int>(std::ceil(Mathf::Lerp(s, e, Mathf::SmoothStep(0, 1, lerp))));
    // A frame that passes several years posts one sound, with the latest year.
    if (y != shown) {
      shown = y;
      Show(y);
      audio = AudioManager::Instance();
      audio->TriggerEvent("world_year_count", gameObject());
      audio->SetRTPC("year_counter", static_cast<float>(y), gameObject());
    }
    // Tested after the update, so the frame that reaches 1 still refreshes the text.
    if (lerp >= 1.0f) break;
    co_await NextFrame();
  }
}

}  // namespace game
