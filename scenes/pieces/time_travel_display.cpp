/*
 * Hangs a row of four digit texts under the camera and hands them, in order of rising x, to one
 * TimeTravelling component on their shared root.
 */
#include "scenes/pieces/time_travel_display.h"

#include <array>
#include <cassert>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/math/color.h"
#include "engine/text/typeset.h"
#include "framework/story/time_travelling.h"

namespace game {

namespace {

constexpr float kDistance = 6.0f;   // units in front of the camera
constexpr float kFontSize = 20.0f;  // glyphs 1 by 2 units
constexpr float kDigitPitch = 1.0f;

}  // namespace

engine::GameObject* BuildTimeTravelDisplay(SceneBuilder& b, engine::Camera* camera) {
  // The camera is dereferenced right below and a build with NDEBUG drops this check, so callers
  // must pass one.
  assert(camera && "the year counter needs a camera to be seen through");
  SceneNode root = b.Object("TimeTravelling", camera->gameObject()).At({0, 0, kDistance});
  std::array<engine::Typeset*, 4> digits{};
  constexpr std::array<const char*, 4> kNames{"A", "B", "C", "D"};
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // Centres the row on the root: i = 0 to 3 gives x = -1.5, -0.5, 0.5 and 1.5.
    const float x = (static_cast<float>(i) - 1.5f) * kDigitPitch;
    digits[i] = root.Child(kNames[i]).At({x, 0, 0}).Add<engine::Typeset>([](engine::Typeset& t) {
      t.SetFontSize(kFontSize);
      t.SetAlignment(engine::TextAlignment::Center);
      t.SetEnableWordWrapping(false);
      // Unseen until the first journey fades the digits in.
      t.SetColor(engine::Color(1, 1, 1, 0));
    });
  }
  // Added after the loop, as the digit pointers are null until it has filled them.
  root.Add<TimeTravelling>([&](TimeTravelling& tt) {
    tt.a = digits[0];
    tt.b = digits[1];
    tt.c = digits[2];
    tt.d = digits[3];
  });
  return root;
}

}  // namespace game
