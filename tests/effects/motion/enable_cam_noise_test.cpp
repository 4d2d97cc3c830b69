/*
 * Checks the platform rule for camera noise: a small scene is loaded afresh for each pair of
 * platform and editor flag, and the effect's enabled flag is read straight after the load.
 */
#include <gtest/gtest.h>

#include "effects/motion/enable_cam_noise.h"
#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/platform/application.h"
#include "engine/render/image_effects.h"
#include "tests/effects/scene_test_fixture.h"

namespace game::testing {
namespace {

using engine::RuntimePlatform;

TEST_F(SceneTest, CameraNoiseIsOnInTheEditorAndOnDesktopAndAsSetOnHandhelds) {
  struct Case {
    RuntimePlatform platform;
    bool editor;
    bool on;
  };
  for (const Case& c :
       {Case{RuntimePlatform::WindowsPlayer, false, true},
        Case{RuntimePlatform::Android, true, true}, Case{RuntimePlatform::Android, false, false},
        Case{RuntimePlatform::IPhonePlayer, false, false}}) {
    // Both must be set before Load, since no frame is stepped and the component has decided by the
    // time Load returns.
    engine::Application::SetPlatform(c.platform);
    engine::Application::SetIsEditor(c.editor);
    engine::NoiseAndGrain* noise = nullptr;
    Load([&](SceneBuilder& b) {
      SceneNode cam = b.Object("Cam");
      // Starts disabled, so true means EnableCamNoise switched it on and false that the setting
      // was kept.
      noise = cam.Add<engine::NoiseAndGrain>([](engine::NoiseAndGrain& n) { n.SetEnabled(false); });
      cam.Add<EnableCamNoise>();
    });
    EXPECT_EQ(noise->enabled(), c.on) << static_cast<int>(c.platform) << " editor " << c.editor;
  }
}

}  // namespace
}  // namespace game::testing
