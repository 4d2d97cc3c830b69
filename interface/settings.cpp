#include "interface/settings.h"

namespace game {

bool Settings::Interaction() {
  Settings* menu = FindObjectOfType<Settings>();
  if (!menu) return false;
  return AreVisible;
}

void Settings::HideSettings() { AreVisible = false; }

void Settings::SetSpeechBubbleText(std::string, std::shared_ptr<engine::FontAsset>) {}

}  // namespace game
