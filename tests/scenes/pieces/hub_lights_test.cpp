/*
 * Builds one hub with lanterns, windows, a flare, a lamp, sky, thunder and clock lights, and
 * checks that the pieces find each other and run. Time and wind go in through the clock and the
 * static wind force, and the results are read from the pieces, the render settings and a global
 * shader value. Two small components take the place of the hub's facing and art control and count
 * the calls that reach them. A second test steps the same hub and requires that its frames
 * allocate no memory.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "effects/lights/enable_clock_lights.h"
#include "effects/lights/flickering.h"
#include "effects/lights/flickering_light.h"
#include "effects/lights/hub_thunder.h"
#include "effects/lights/i_hub_look.h"
#include "effects/lights/i_lamp_pivot.h"
#include "effects/lights/lamp_flicker.h"
#include "effects/lights/lantern_animator.h"
#include "effects/lights/lantern_light.h"
#include "effects/motion/gears.h"
#include "effects/motion/meteor_shower.h"
#include "effects/wind_and_force.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/render/render_state.h"
#include "engine/render/shader.h"
#include "framework/clock/clock.h"
#include "framework/sound/audio_manager.h"
#include "scenes/pieces/hub_clock_lights.h"
#include "scenes/pieces/hub_lanterns.h"
#include "scenes/pieces/hub_lights.h"
#include "scenes/pieces/hub_sky.h"
#include "scenes/pieces/hub_thunder.h"
#include "tests/support/counting_allocator.h"
#include "tests/support/engine_test.h"

namespace game::testing {
namespace {

using namespace engine;

// Stand-ins for the hub's facing and art control.
class TestPivot : public Component, public ILampPivot {
 public:
  // Applies the rotation as given, without turning toward a centre, and counts the call so a test
  // can tell that the lantern animator drives its pivots.
  void FaceIt(const Quaternion& animRot) override {
    transform()->SetRotation(animRot);
    ++calls;
  }
  int calls = 0;
};
class TestArt : public Component, public IHubLook {
 public:
  HubLook GetHubLook() const override { return look; }
  // Keeps the look for the next GetHubLook, so a caller that reads, changes and restores it gets
  // back its own values. The count shows that a flash wrote something.
  void SetHubLook(const HubLook& l) override {
    look = l;
    ++sets;
  }
  HubLook look{40, Color(0.2f, 0.3f, 0.6f, 1), Color(0.4f, 0.4f, 0.5f, 1),
               Color(0.6f, 0.5f, 0.4f, 0.5f)};
  int sets = 0;
};

// A hub with every piece of its lights, built the way the level scenes build them.
class HubLightsTest : public test::EngineTest {
 protected:
  // The members below are filled while LoadSceneNow runs the registered builder, so they are null
  // or empty before this call. They point into the loaded scene and must not be used once another
  // replaces it.
  void LoadHub() {
    SceneManager::ClearRegistry();
    SceneManager::Register("Level1", [this](Scene&) {
      SceneBuilder b;
      GameObject* hub = b.Object("Hub");
      clock = b.Object("HubClock", hub).Add<Clock>();
      art = b.Object("HubArt", hub).Add<TestArt>();
      // The last argument makes the pivot for each lantern, which is how TestPivot gets in. The
      // second lantern alone gives a scale, 0.2, which the link test reads back from lights[1].
      lanterns = BuildHubLanterns(b, hub, {{{10, 2, 0}}, {{0, 2, 10}, 0.2f}, {{-10, 2, 0}}},
                                  [](SceneNode& pivot) { return pivot.Add<TestPivot>(); });
      // Entries without a kind become windows, so these four give two windows, one flare and one
      // lamp.
      lights = BuildHubLights(b, hub,
                              {{"Window0", {1, 0, 30}},
                               {"Window1", {2, 0, 30}},
                               {"Flare", {0, 0, -30}, HubLightKind::Flare, 1},
                               {"Lamp", {30, 0, 0}, HubLightKind::Lamp}});
      sky = BuildHubSky(b, hub, "Hub/HubClock", {2, 5}, Color(0.3f, 0.3f, 0.4f, 1));
      thunder = BuildHubThunder(b, hub, "Hub/HubArt");
      clockLights = BuildHubClockLights(b, b.Object("ClockFace", hub), "Hub/HubClock", 2);
    });
    LoadSceneNow("Level1");
  }

  Clock* clock = nullptr;
  TestArt* art = nullptr;
  HubLanterns lanterns;
  HubLights lights;
  HubSky sky;
  HubThunder* thunder = nullptr;
  HubClockLights clockLights;
};

TEST_F(HubLightsTest, EveryPieceIsLinkedAndAlive) {
  LoadHub();
  ASSERT_FALSE(SceneBuilder::reports().empty());
  EXPECT_EQ(SceneBuilder::reports().back().unresolved, 0);
  EXPECT_EQ(lanterns.animator->lampPivots.size(), 3u);
  EXPECT_EQ(lanterns.lights[1]->scale, 0.2f);
  EXPECT_EQ(lights.windows.size(), 2u);
  EXPECT_EQ(lights.flares.size(), 1u);
  EXPECT_EQ(lights.lamps.size(), 1u);
  EXPECT_EQ(sky.shower->clock.get(), clock);
  EXPECT_EQ(thunder->hubC.get(), static_cast<IHubLook*>(art));
  EXPECT_EQ(clockLights.gears->clock.get(), clock);

  // Wind is set before time runs, so that after two seconds the animator's own force has had time
  // to climb past 0.1.
  WindAndForce::CurrentForce = 1;
  clock->SetTime(Clock::Time(3, 0));
  StepSeconds(2);
  EXPECT_TRUE(sky.meteors->emissionEnabled()) << "3 o'clock lies in the meteor hours";
  EXPECT_EQ(RenderSettings::ambientLight(), Color(0.3f, 0.3f, 0.4f, 1));
  // Each hour is a full turn of the minute hand, so 3 o'clock is 3 * 360 = 1080 degrees; times
  // 0.05 that is 54, whose sine is taken in radians, about -0.56.
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat(Gears::GearSin), std::sin(3 * 360 * 0.05f));
  EXPECT_GT(lanterns.animator->myForce, 0.1f);
  // The cast holds because LoadHub's factory makes every pivot a TestPivot.
  EXPECT_GT(static_cast<TestPivot*>(lanterns.animator->lampPivots[0].get())->calls, 0);

  clockLights.lights->Set3();
  StepSeconds(1);
  EXPECT_TRUE(clockLights.hours[1]->activeSelf());
  EXPECT_FALSE(clockLights.hours[0]->activeSelf());
  EXPECT_EQ(clockLights.hours[0]->transform()->localScale(), Vector3(1, 1, 1));

  // Lightning comes at its own times, so the wait is long: 28 seconds have run in all by the
  // check.
  StepSeconds(25);
  EXPECT_GT(art->sets, 0) << "a flash came";
  EXPECT_TRUE(LogLines(LogType::Warning).empty());
  EXPECT_TRUE(LogLines(LogType::Error).empty());
}

TEST_F(HubLightsTest, ASteadyFrameOfTheHubsLightsAllocatesNothing) {
  LoadHub();
  // Asked for once before counting starts, so that creating the service is not charged to the
  // frames.
  AudioManager::Instance();
  WindAndForce::CurrentForce = 0.5f;
  StepSeconds(3);                 // past the flare's first second
  thunder->nextLightning = 1e9f;  // the sound service's posts are its own cost
  test::AllocationScope scope;
  // 320 frames at 3 degrees move the minute hand 960 degrees, two hours and forty minutes, so the
  // pieces that follow the clock keep working while allocations are counted.
  for (int f = 0; f < 32 * 10; ++f) {
    clock->AddToMinuteAngle(3);
    StepFrames(1);
  }
  EXPECT_EQ(scope.count(), 0u);
}

}  // namespace
}  // namespace game::testing
