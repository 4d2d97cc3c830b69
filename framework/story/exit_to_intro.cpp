/*
 * Sets shared light, gradient and back button state once at start; nothing here puts the earlier
 * values back when the screen is left.
 */
#include "framework/story/exit_to_intro.h"

#include "engine/math/color.h"
#include "framework/fade/effect_cam.h"
#include "framework/input/tap_circles.h"
#include "interface/back_button.h"

namespace game {

using namespace engine;

void ExitToIntro::Start() {
  TapCircles::LightAngle = 0;
  EffectCam::SetGradientColor(Color::black);
  EffectCam::SetGradientMultiply(true);
  BackButton::DontShowButton = true;
}

}  // namespace game
