/*
 * Hands the scene's address to the platform on a tap, or logs a warning with the object's name
 * when it is empty.
 */
#include "interface/beta_survey_link.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/platform/application.h"

namespace game {

using namespace engine;

void BetaSurveyLink::urlLinkOrWeb() {
  if (URL.empty()) {
    Debug::LogWarning("{0}: no URL set; the link opens nothing", gameObject()->name());
    return;
  }
  Application::OpenURL(URL);
}

}  // namespace game
