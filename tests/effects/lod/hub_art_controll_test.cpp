/*
 * Checks how the art control turns its settings into shader globals, and how the view direction
 * and the clock shop decide the ground light. LoadArt builds one scene with distinct values, so
 * that a setting written to the wrong global is noticed. The tests change a field, a key, a
 * rotation or the hub look, then read the globals back by name. Where no frame is stepped in
 * between, the write must have happened in the call itself.
 */
#include <gtest/gtest.h>

#include <memory>

#include "effects/lod/hub_art_controll.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/color.h"
#include "engine/platform/application.h"
#include "engine/render/material.h"
#include "engine/render/render_state.h"
#include "engine/render/shader.h"
#include "engine/render/texture2d.h"
#include "levels/level2/clock_shop_opening.h"
#include "tests/effects/trees/tree_fixture.h"

namespace game::testing {
namespace {

using engine::Color;
using engine::Shader;
using engine::Vector4;

// The name goes into each message because the four component checks would otherwise fail without
// saying which global differs.
void ExpectVector(const char* name, Vector4 expected) {
  const Vector4 v = Shader::GetGlobalVector(name);
  EXPECT_FLOAT_EQ(v.x, expected.x) << name;
  EXPECT_FLOAT_EQ(v.y, expected.y) << name;
  EXPECT_FLOAT_EQ(v.z, expected.z) << name;
  EXPECT_FLOAT_EQ(v.w, expected.w) << name;
}
// Colours are read back as vectors, with r, g, b and a in x, y, z and w.
void ExpectColor(const char* name, Color expected) {
  ExpectVector(name, Vector4(expected.r, expected.g, expected.b, expected.a));
}

// An art control with every switch on and distinct values, and the camera it watches.
class HubArtTest : public TreeSceneTest {
 protected:
  void LoadArt(bool everythingOn) {
    Load([&](SceneBuilder& b) {
      cam = b.Object("SwipeCam");
      // Starts inactive, so finding it active after loading shows that the control switched it on.
      splooshes = b.Object("Splooshes").Inactive();
      art = b.Object("Art").Add<HubArtControll>([&](HubArtControll& a) {
        a.fogActive = a.cloudsActive = a.watercolorActive = a.sploochesActive = everythingOn;
        // Distances packs these four in this order: near max, near min, far min, far max, read
        // back as 1, 2, 3, 4.
        a.nearFogMax = 1;
        a.nearFogMin = 2;
        a.farFogMin = 3;
        a.farFogMax = 4;
        a.fogColor = Color(0.1f, 0.2f, 0.3f, 1);
        a.skyTopColor = Color(0.4f, 0.5f, 0.6f, 1);
        a.skyBottomColor = Color(0.7f, 0.8f, 0.9f, 1);
        a.gradientSize = 5;
        a.gradientOffset = 6;
        a.mistColor = Color(0.25f, 0.5f, 0.75f, 1);
        a.mistSpeed = 7;
        a.cloudSpeed = 2;
        a.cloudIntensity = 8;
        a.watercolorIntensity = 9;
        // Below the floor of 1 on purpose: the global is expected to read 1, not 0.5.
        a.whiteMaskPower = 0.5f;
        a.whiteMaskMagnitude = 10;
        a.splooshes = splooshes;
        // The second slot is empty and has no texture at its index, so loading also has to get by
        // with a gap in the list.
        a.materials = {hill, nullptr};
        a.hillTextures = {texture};
        a.swipeCam = cam->transform();
      });
    });
  }
  std::shared_ptr<engine::Material> hill =
      std::make_shared<engine::Material>(Shader::Find("Engine/Sprite"));
  std::shared_ptr<engine::Texture2D> texture = std::make_shared<engine::Texture2D>(2, 2, "Hills");
  engine::GameObject* cam = nullptr;
  engine::GameObject* splooshes = nullptr;
  HubArtControll* art = nullptr;
};

TEST_F(HubArtTest, EnablingWritesEveryShaderGlobal) {
  LoadArt(true);
  ExpectVector("Distances", {1, 2, 3, 4});
  ExpectColor("FogColor", Color(0.1f, 0.2f, 0.3f, 1));
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("CloudSpeed"), 2);
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("CloudIntensity"), 8);
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("SpriteWhiteMaskPower"), 1) << "at least 1";
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("SpriteWhiteMaskMagnitude"), 10);
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("MistSpeed"), 7);
  ExpectColor("MistColor", Color(0.25f, 0.5f, 0.75f, 1));
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("WatercolorIntensity"), 9);
  ExpectColor("SkyTop", Color(0.4f, 0.5f, 0.6f, 1));
  ExpectColor("SkyBottom", Color(0.7f, 0.8f, 0.9f, 1));
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("SkyGradientSize"), 5);
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("SkyGradientOffset"), 6);
  ExpectVector("WorldCenter", {0, 0, 0, 0});
  // A zero reading alone would not tell a written zero from a default, so the entry itself is
  // looked up too.
  EXPECT_NE(engine::RenderState::Get().FindGlobal(Shader::PropertyToID("WorldCenter")), nullptr);
  EXPECT_EQ(hill->GetTexture("_HillColor"), texture);
  EXPECT_TRUE(splooshes->activeSelf());
}

TEST_F(HubArtTest, SwitchedOffEffectsWriteTheirNeutralValues) {
  LoadArt(false);
  ExpectVector("Distances", HubArtControll::noEffect);
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("CloudIntensity"), 0);
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("WatercolorIntensity"), 0);
  EXPECT_FALSE(splooshes->activeSelf());
  art->whiteMist = true;
  // No frame is stepped after the flag changes, so the globals are rewritten by hand before the
  // colour is read.
  art->SetShaders();
  ExpectColor("MistColor", Color::white);
}

TEST_F(HubArtTest, TheEditorKeyTogglesWhiteMist) {
  engine::Application::SetIsEditor(true);
  LoadArt(true);
  // The key goes down before the step, so the control sees the press during that one frame.
  engine::InputDriver::KeyDown(engine::KeyCode::M);
  StepFrames(1);
  EXPECT_TRUE(art->whiteMist);
  ExpectColor("MistColor", Color::white);
}

TEST_F(HubArtTest, CloudTimeRunsAndTheGroundLightFollowsTheView) {
  LoadArt(true);
  // Cloud time is static and loading may already have moved it, so it is set to a known start
  // before frames are counted.
  HubArtControll::cloudTime = 0;
  StepFrames(4);
  // Four frames at the cloudSpeed of 2 that LoadArt sets. The global carries this time in x, and
  // the cosine and sine of -0.08 times it in y and z.
  const float t = 4 * kFrame * 2;
  ExpectVector("CloudTime", {t, engine::Mathf::Cos(-0.08f * t), engine::Mathf::Sin(-0.08f * t), 0});
  EXPECT_TRUE(art->lightsActive) << "looking along +z";
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("GroundLightFactor"), 1);

  cam->transform()->SetEulerAngles({0, -90, 0});  // looking along -x
  StepFrames(1);
  EXPECT_FALSE(art->lightsActive);
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("GroundLightFactor"), 0);
  // The camera still looks along -x, so the factor's change from 0 to 1 can only come from the
  // shop.
  ClockShopOpening::IsOpen = true;
  StepFrames(1);
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("GroundLightFactor"), 1) << "the open shop lights it";
}

TEST_F(HubArtTest, OnATurningRingTheViewIsReadInTheRingsFrame) {
  // The camera stays looking along +z; the art control turns with the ring under it.
  engine::GameObject* ring = nullptr;
  // Builds its own scene because the control must be a child of the ring, which LoadArt does not
  // offer.
  Load([&](SceneBuilder& b) {
    cam = b.Object("Camera");
    ring = b.Object("Turn");
    art = b.Object("Art", ring).Add<HubArtControll>([&](HubArtControll& a) {
      a.swipeCam = cam->transform();
    });
  });
  struct Case {
    float ringAngle;
    bool lit;
  };
  // Turned by +90, the ring shows the camera its -x side: the clock shop's, dark while shut.
  for (const Case& c : {Case{0, true}, Case{90, false}, Case{270, true}, Case{100, false}}) {
    // The view's bearing within the ring is minus the ring's angle: 90 gives 270, along -x and
    // dark; 270 gives 90, along +x and lit; 100 gives 260, still on the dark side.
    ring->transform()->SetLocalEulerAngles({0, c.ringAngle, 0});
    StepFrames(1);
    EXPECT_EQ(art->lightsActive, c.lit) << c.ringAngle;
  }
}

TEST_F(HubArtTest, TheHubLookReadsAndWritesTheFourSettingsWithTheGlobals) {
  LoadArt(true);
  IHubLook* look = art;
  const HubLook was = look->GetHubLook();
  EXPECT_FLOAT_EQ(was.nearFogMin, 2);
  EXPECT_EQ(was.skyTopColor, Color(0.4f, 0.5f, 0.6f, 1));
  EXPECT_EQ(was.fogColor, Color(0.1f, 0.2f, 0.3f, 1));
  EXPECT_EQ(was.mistColor, Color(0.25f, 0.5f, 0.75f, 1));
  // The values stand in the order nearFogMin, sky top, fog, mist. The globals are read right after
  // the call, so SetHubLook has to write them without waiting for a frame.
  look->SetHubLook(
      {7, Color(1, 1, 1, 1), Color(0.9f, 0.9f, 0.9f, 1), Color(0.8f, 0.8f, 0.8f, 0.5f)});
  EXPECT_FLOAT_EQ(art->nearFogMin, 7);
  ExpectVector("Distances", {1, 7, 3, 4});
  ExpectColor("SkyTop", Color(1, 1, 1, 1));
  ExpectColor("FogColor", Color(0.9f, 0.9f, 0.9f, 1));
  ExpectColor("MistColor", Color(0.8f, 0.8f, 0.8f, 0.5f));
  ExpectColor("SkyBottom", Color(0.7f, 0.8f, 0.9f, 1));  // the rest stays
}

}  // namespace
}  // namespace game::testing
