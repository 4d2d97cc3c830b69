/*
 * Shows a year on four digit texts and counts it from one year to another, calling back on the
 * way. GoThroughTime is the static entry and hands the work to Journey, which fades the digits in,
 * counts, waits briefly and fades them out. SetYear does the drawing for each step and needs the
 * digit strings that Awake prepares.
 */
#include "framework/story/time_travelling.h"

#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/text/typeset.h"
#include "framework/sound/audio_manager.h"

namespace game {

void TimeTravelling::GoThroughTime(int start, int end, std::function<void()> callBack,
                                   float duration, float callBackTime) {
  TimeTravelling* self = Inst();
  if (!self) {
    Debug::LogWarning("TimeTravelling.GoThroughTime({0}, {1}): no year counter in the scene", start,
                      end);
    // Called at once, so whatever waits for the journey still goes on without a counter.
    if (callBack) callBack();
    return;
  }
  self->StartRoutine(self->Journey(start, end, std::move(callBack), duration, callBackTime));
}

void TimeTravelling::Awake() {
  // Filled before SetYear below, which may read them; a year change then reuses these strings
  // instead of building new ones.
  for (int i = 0; i < 10; ++i) numbers[static_cast<std::size_t>(i)] = std::to_string(i);
  if (!a || !b || !c || !d) {
    Debug::LogWarning("TimeTravelling on '{0}': a digit text is missing; it stays blank",
                      gameObject()->name());
  }
  SetYear(0);
}

void TimeTravelling::SetYear(int year) {
  auto show = [](const Ref<engine::Typeset>& digit, const std::string& text) {
    if (engine::Typeset* t = digit.get()) t->SetText(text);
  };
  if (year < 0 || year > 9999) {
    saidBadYear_.Warn("TimeTravelling on '{0}': year {1} is outside 0 to 9999; shown blank",
                      gameObject()->name(), year);
    // Year 0 has no digit to show, so all four texts turn blank.
    year = 0;
  }
  const auto digit = [&](int value) -> const std::string& {
    return numbers[static_cast<std::size_t>(value)];
  };
  static const std::string blank;
  // Each place is tested against the whole year, so only leading zeros are blank: 1927 gives 1, 9,
  // 2, 7, while 1005 keeps its inner zeros and 85 shows just 8 and 5.
  show(a, year >= 1000 ? digit(year / 1000) : blank);
  show(b, year >= 100 ? digit((year % 1000) / 100) : blank);
  show(c, year >= 10 ? digit((year % 100) / 10) : blank);
  show(d, year >= 1 ? digit(year % 10) : blank);
}

void TimeTravelling::SetColor(engine::Color color) {
  for (const Ref<engine::Typeset>* digit : {&a, &b, &c, &d}) {
    if (engine::Typeset* t = digit->get()) t->SetColor(color);
  }
}

void TimeTravelling::Post(const char* eventName) {
  AudioManager::Instance()->TriggerEvent(eventName, gameObject());
}

Routine TimeTravelling::FadeDigits(bool in) {
  for (float t = 0; t < 1.0f;) {
    t += Time::deltaTime();
    SetColor(engine::Color(1, 1, 1, in ? Mathf::SmoothStep(0, 1, t) : Mathf::SmoothStep(1, 0, t)));
    co_await NextFrame();
  }
}

Routine TimeTravelling::Journey(int start, int end, std::function<void()> callBack, float duration,
                                float callBackTime) {
  Post("world_year_count_reset");
  Post("world_year_count_start");
  SetYear(start);
  // The count begins only after this fade of about a second, so the callback can't come earlier.
  co_await FadeDigits(true);

  // Each run keeps its own progress (the members mirror the latest step), so a run that
  // overlaps another never calls its callback twice.
  bool called = false;
  float progress = 0;
  int shown = start;
  calledBack = false;
  lerp = 0;
  countYear = start;
  const float s = static_cast<float>(start);
  const float e = static_cast<float>(end);
  for (;;) {
    // A duration of 0 or less counts in one step.
    progress = duration > 0 ? progress + Time::deltaTime() / duration : 1.0f;
    // Rounded down, so counting from 1900 to 1927 shows 1913 at half progress (1913.5) and reaches
    // 1927 only at the end. A fast count may skip years within a frame.
    const int y =
        static_cast<int>(std::floor(Mathf::Lerp(s, e, Mathf::SmoothStep(0, 1, progress))));
    // The sound and the counter value go out once per shown change, not once per frame.
    if (y != shown) {
      shown = y;
      SetYear(y);
      Post("world_year_count");
      AudioManager::Instance()->SetRTPC("year_counter", static_cast<float>(y), gameObject());
    }
    lerp = progress;
    countYear = shown;
    // callBackTime is a share of the count, not seconds: 0.5 with a duration of 4 calls back in
    // the first frame past 2 s of counting.
    if (!called && callBackTime < progress) {
      called = calledBack = true;
      if (callBack) callBack();
    }
    // Tested before the wait, so the last year and the end of the count fall in the same frame.
    if (progress >= 1.0f) break;
    co_await NextFrame();
  }
  // A callBackTime that progress never passed, such as 2, still gets its call here, before the
  // fade out.
  if (!called) {
    called = calledBack = true;
    if (callBack) callBack();
  }

  co_await WaitForSeconds(0.25f);
  co_await FadeDigits(false);
}

}  // namespace game
