#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "interface/text/language.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

// The title logo in the current language: crossfades through transparency whenever the
// language changes.
class LogoSwitch : public engine::Component {
 public:
  static constexpr float kFadeSpeed = 4;  // per second: each half of a crossfade 0.25 s

  struct LanguageLogo {
    Language language = Language::English;
    std::shared_ptr<engine::Sprite> logo;
  };

  std::shared_ptr<engine::Sprite> defaultLogo;  // for a language without an entry
  std::vector<LanguageLogo> logos;
  std::shared_ptr<engine::Sprite> currentSprite;  // shown or fading in
  engine::Ref<engine::SpriteRenderer> sR;         // the own object's
  int fadeAnim = 0;                               // crossfades started; a newer one wins

  void Start() override;
  void Update() override;

  // The first entry's logo for the current language, else defaultLogo.
  std::shared_ptr<engine::Sprite> LanguageSprite() const;
  engine::Routine Anim(std::shared_ptr<engine::Sprite> newSprite);
};

}  // namespace game
