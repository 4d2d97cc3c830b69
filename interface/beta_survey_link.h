#pragma once

#include <string>

#include "interface/title_tap_button.h"

namespace game {

// A link button on the title: a tap opens the survey page in the device's browser.
class BetaSurveyLink : public TitleTapButton {
 public:
  std::string URL;  // the web address, set in the scene

  // Opens URL; also bound to buttons in a scene. An empty address is logged, not opened.
  void urlLinkOrWeb();

 protected:
  void TapAction() override { urlLinkOrWeb(); }
};

}  // namespace game
