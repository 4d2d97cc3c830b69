#include "interface/language_screen.h"

namespace game {

// Stand-ins until the language screen is built.
void LanguageScreen::GoToLanguageScreen() {}
void LanguageScreen::HideLanguages() {}

}  // namespace game
