#pragma once

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "framework/core/singleton.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// Fades the alpha of the sprite on its own object up or down at a fixed speed; the
// black covers of the sister-scene loads.
class FadeSprite : public Singleton<FadeSprite> {
 public:
  bool m_startsVisible = false;
  bool m_fadeOnAwake = false;
  bool m_continuous = false;  // after a fade, fade back the other way, for ever
  float m_fadeSpeed = 1;      // alpha per second
  float m_minAlpha = 0;
  float m_maxAlpha = 1;
  engine::Ref<engine::SpriteRenderer> m_sprite;  // found when the fader starts

  float fadeSpeed() const { return m_fadeSpeed; }
  void SetFadeSpeed(float v) { m_fadeSpeed = v; }
  float minAlpha() const { return m_minAlpha; }
  void SetMinAlpha(float v) { m_minAlpha = v; }
  float maxAlpha() const { return m_maxAlpha; }
  void SetMaxAlpha(float v) { m_maxAlpha = v; }
  bool continuous() const { return m_continuous; }
  void SetContinuous(bool v) { m_continuous = v; }
  // Exact comparisons with the bounds.
  bool isVisible() const;
  bool isHidden() const;

  // Raise the alpha to m_maxAlpha, or lower it to m_minAlpha; the first change comes
  // one frame after the start. Nothing without a sprite.
  engine::Routine FadeIn();
  engine::Routine FadeOut();

  void Start() override;

 private:
  engine::Routine Run(bool up);
};

}  // namespace game
