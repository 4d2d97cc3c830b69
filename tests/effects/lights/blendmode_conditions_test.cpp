/*
 * Loads a small scene for each of three platforms and checks which grab mode BlendmodeConditions
 * gives the effect it lists: unified on Android, per-effect on iPhone and Windows. The list also
 * holds a null entry and an object without an effect, so one load covers the normal path and both
 * odd ones. The platform is set before the scene is loaded, and the result is read straight
 * afterwards.
 */
#include <gtest/gtest.h>

#include "effects/lights/blendmode_conditions.h"
#include "engine/core/game_object.h"
#include "engine/platform/application.h"
#include "engine/render/image_effects.h"
#include "tests/effects/scene_test_fixture.h"

namespace game::testing {
namespace {

using engine::BlendMode;
using engine::BlendModeEffect;
using engine::RuntimePlatform;

TEST_F(SceneTest, TheRenderModeFollowsThePlatformAndTheBlendModeIsKept) {
  struct Case {
    RuntimePlatform platform;
    int mode;
  };
  for (const Case& c : {Case{RuntimePlatform::Android, BlendModeEffect::kUnifiedGrab},
                        Case{RuntimePlatform::IPhonePlayer, BlendModeEffect::kPerEffectGrab},
                        Case{RuntimePlatform::WindowsPlayer, BlendModeEffect::kPerEffectGrab}}) {
    SCOPED_TRACE(static_cast<int>(c.platform));
    engine::Application::SetPlatform(c.platform);
    // The scene is loaded three times in this one test, so without clearing the log the warning
    // count below would grow with each round.
    engine::Debug::ClearEntries();
    BlendModeEffect* effect = nullptr;
    Load([&](SceneBuilder& b) {
      SceneNode glow = b.Object("Glow");
      effect = glow.Add<BlendModeEffect>(
          [](BlendModeEffect& e) { e.SetBlendMode(BlendMode::Screen, 3); });
      engine::GameObject* plain = b.Object("Plain");
      engine::GameObject* glowObject = glow;
      b.Object("Conditions").Add<BlendmodeConditions>([&](BlendmodeConditions& bc) {
        bc.bModes = {nullptr, glowObject, plain};  // an empty entry is skipped
      });
    });
    EXPECT_EQ(effect->renderMode(), c.mode);
    EXPECT_EQ(effect->blendMode(), BlendMode::Screen);
    EXPECT_EQ(LogCount("BlendmodeConditions on Conditions: Plain has no blend-mode effect"), 1u);
  }
}

}  // namespace
}  // namespace game::testing
