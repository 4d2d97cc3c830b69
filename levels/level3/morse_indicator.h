#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// One of the morse machine's ten floating marks: it appears as a dot while the key is
// pressed and stretches into a dash when the press is held; a wrong entry makes it fall.
class MorseIndicator : public engine::Component {
 public:
  static inline engine::Color color = engine::Color::white;  // set by the machine

  int call = 0;                            // a newer growth or a stop ends the running one
  engine::Ref<engine::SpriteRenderer> sR;  // sliced: its width stretches a dot into a dash
  float shortTime = 0.2f;                  // seconds held before the dot stretches
  float growTime = 0.15f;                  // seconds of the stretch
  float growScale = 3;                     // a dash's width in dot widths
  float fadeTime = 0.3f;
  engine::Vector3 pos;      // rest position
  engine::Vector3 animPos;  // the base it drifts about
  float r = 0;              // the drift's phase

  static constexpr float kDrift = 0.075f;
  static constexpr float kFadeOffset = 0.053f;  // seconds between the marks' falls
  static constexpr float kFadeRate = 0.4f;

  void Awake() override;
  void Update() override;

  void JustShow(bool isLong);
  void JustHide();
  void StopGrow() { ++call; }
  engine::Routine GrowAnim();
  engine::Routine FadeOut(int offset);

 private:
  void SetWidth(float width);
  void SetAlpha(float alpha);
  float Alpha() const;
};

}  // namespace game
