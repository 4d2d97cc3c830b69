/*
 * Writes the minutes TimeCounter reports into a text, or empties that text again; the value is
 * read once per call, so a text already shown does not count on.
 */
#include "framework/story/time_you_lost.h"

#include "engine/core/debug.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/text/typeset.h"
#include "framework/input/developer_keys.h"
#include "framework/save/time_counter.h"

namespace game {

using namespace engine;

void TimeYouLost::ShowMinutes() {
  if (Typeset* text = typeset.get()) text->SetText(TimeCounter::GetMinutes());
}

void TimeYouLost::RemoveMinutes() {
  if (Typeset* text = typeset.get()) text->SetText("");
}

void TimeYouLost::Update() {
  // The editor test comes first, so elsewhere the key is not even polled.
  if (Application::isEditor() && Input::GetKeyDown(DeveloperKeys::Of(DevKey::LogMinutesPlayed))) {
    Debug::Log("Minutes Played: " + TimeCounter::GetMinutes());
  }
}

}  // namespace game
