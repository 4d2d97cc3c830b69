#include "interface/experience_anim.h"

namespace game {

// Stand-ins until the title panel animation is built.
float ExperienceAnim::LanguageMulti() { return 1; }
void ExperienceAnim::HideImage(Callback callback) {
  if (callback) callback();
}
void ExperienceAnim::ShowImage(Callback callback) {
  if (callback) callback();
}
void ExperienceAnim::SetOverlayActive(bool, Callback callback) {
  if (callback) callback();
}
engine::Routine ExperienceAnim::SettingsAnim(bool, Callback callback, bool) {
  if (callback) callback();
  co_return;
}
engine::Routine ExperienceAnim::LanguageAnim(bool, Callback callback, bool) {
  if (callback) callback();
  co_return;
}

}  // namespace game
