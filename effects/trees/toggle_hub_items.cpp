/*
 * Keeps one static shown-or-hidden state and applies it to the button's tint and to TreeAnimator.
 */
#include "effects/trees/toggle_hub_items.h"

#include "effects/trees/tree_animator.h"
#include "engine/math/color.h"
#include "engine/platform/application.h"
#include "engine/platform/player_prefs.h"
#include "engine/ui/image.h"

namespace game {

void ToggleHubItems::Awake() {
  // Outside the editor the items start shown, whatever Toggle has saved.
  show = !(engine::Application::isEditor() && engine::PlayerPrefs::GetInt(kPrefKey) != 0);
  Apply();
}

void ToggleHubItems::Toggle() {
  show = !show;
  engine::PlayerPrefs::SetInt(kPrefKey, show ? 0 : 1);
  Apply();
}

void ToggleHubItems::Apply() {
  if (engine::Image* img = image.get())
    img->SetColor(show ? engine::Color::white : engine::Color::gray);
  // The argument means hide, hence the inversion.
  TreeAnimator::HideShowAll(!show);
}

}  // namespace game
