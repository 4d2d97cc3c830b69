/*
 * Turns waited seconds of play into saved progress. Start launches the routine once, and the
 * routine ends as soon as it finds DoTheCounting false, so that flag must already be set when the
 * component starts; setting it later does not resume the count.
 */
#include "framework/save/time_counter.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "framework/save/save_system.h"
#include "framework/scenes/scene_loading.h"
#include "interface/how_to.h"
#include "interface/main_menu.h"
#include "interface/settings.h"

namespace game {

int TimeCounter::Minutes() {
  // Rounds down: 119 seconds give 1, 120 give 2.
  return static_cast<int>(std::floor(static_cast<float>(SecondsPlayed) / 60.0f));
}

std::string TimeCounter::GetMinutes() { return fmt::format("{}", Minutes()); }

void TimeCounter::Start() {
  // A level opened without the title neither counts nor saves.
  if (MainMenu::Load) StartRoutine(Counting());
}

engine::Routine TimeCounter::Counting() {
  while (DoTheCounting) {
    co_await second;
    // The flag may be cleared during the wait; without this check one more second would be counted
    // and saved.
    if (!DoTheCounting) co_return;
    if (!Settings::AreVisible && !HowTo::IsActive) {
      ++SecondsPlayed;
      SaveSystem::Save();
    }
  }
}

void StartTimer::Start() {
  if (engine::GameObject* go = timeCounter.get()) {
    go->SetActive(true);
  } else {
    engine::Debug::LogWarning("StartTimer on {0}: no time counter object set",
                              gameObject()->name());
  }
}

void DemoInit::Start() {
  SaveSystem::DemoMode = true;
  SceneLoading::Load("TitleScreen_New");
}

}  // namespace game
