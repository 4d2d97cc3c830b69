/*
 * Checks a glow that follows an eye and a beak bone, and rays that tremble about their rest
 * angles. RavenGlowTest puts the eye and the bone under a head and the glow under a separate root,
 * so matching positions show that they are followed and not inherited. StartGlowing opens the beak
 * and sets glowyness rising, holding and falling, and glowyness in turn scales the alpha of the
 * eye glow and the ray. RayTurnerTest recomputes the noise for each ray from the same clock and
 * compares angles.
 */
#include <gtest/gtest.h>

#include <memory>

#include "effects/raven/raven_beak.h"
#include "effects/raven/raven_magic_glow.h"
#include "effects/raven/ray_turner.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/rect.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture2d.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using engine::Transform;
using engine::Vector3;

class RavenGlowTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::GameObject* head = Make("Head");
    head->transform()->SetPosition({1, 2, 0});
    eye = Make("Eye", head)->AddComponent<engine::SpriteRenderer>();
    eye->transform()->SetLocalPosition({0.5f, 0.25f, 0});
    eye->SetSortingOrder(14);
    engine::GameObject* beakGo = Make("Beak", head);
    beak = beakGo->AddComponent<Raven_Beak>();
    beak->beakControll = Make("BeakControl", beakGo)->transform();
    lightBone = Make("LightBone", beakGo)->transform();
    lightBone->SetLocalPosition({0.3f, 0, 0});
    lightBone->SetLocalScale({2, 2, 2});
    engine::GameObject* go = Make("Glow");
    light = Make("BeakLight", go)->transform();
    scaler = Make("RayScaler", light->gameObject())->transform();
    ray = Make("Ray", scaler->gameObject())->AddComponent<engine::SpriteRenderer>();
    glow = go->AddComponent<RavenMagicGlow>();
    glow->eyeGlow =
        engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4), engine::Rect(0, 0, 4, 4));
    glow->parent = eye;
    glow->beakRay = ray;
    glow->beakLight = light;
    glow->rayScaler = scaler;
    glow->beakLightParent = lightBone;
    glow->beak = beak;
    // The glow is wired on an active object, so its references must be in place before this first
    // frame, after which eyeSR exists.
    StepFrames(1);
  }

  engine::SpriteRenderer* eye = nullptr;
  Raven_Beak* beak = nullptr;
  Transform* lightBone = nullptr;
  Transform* light = nullptr;
  Transform* scaler = nullptr;
  engine::SpriteRenderer* ray = nullptr;
  RavenMagicGlow* glow = nullptr;
};

TEST_F(RavenGlowTest, TheGlowSitsOnTheEyeAboveItAndIsDarkUntilStarted) {
  ASSERT_NE(glow->eyeSR(), nullptr);
  EXPECT_EQ(glow->eyeSR()->gameObject()->name(), "GlowEyes");
  EXPECT_EQ(glow->eyeSR()->transform()->parent(), glow->transform());
  // The head's (1, 2) plus the eye's local (0.5, 0.25). The sorting order below is the eye's 14
  // plus 2.
  EXPECT_EQ(glow->eyeSR()->transform()->position(), Vector3(1.5f, 2.25f, 0));
  EXPECT_EQ(glow->eyeSR()->sortingOrder(), 16);
  StepFrames(3);
  EXPECT_FLOAT_EQ(glow->eyeSR()->color.a, 0);
  EXPECT_FLOAT_EQ(ray->color.a, 0);
  EXPECT_EQ(light->position(), lightBone->position());
  EXPECT_EQ(light->localScale(), Vector3(2, 2, 2));
}

TEST_F(RavenGlowTest, StartingOpensTheBeakAndRisesHoldsAndFalls) {
  glow->StartGlowing();
  StepSeconds(0.25f);
  EXPECT_FLOAT_EQ(beak->lerp, 1);
  EXPECT_NEAR(scaler->localScale().y, 1, 1e-5f);
  EXPECT_NEAR(scaler->localEulerAngles().z, 8.5f, 1e-3f);
  StepSeconds(0.8f);
  EXPECT_GE(glow->glowyness(), 1);
  const float a = glow->eyeSR()->color.a;
  // The alpha flickers, so only a band can be checked: at a glowyness of 1 it lies between 0.2 and
  // 0.6.
  EXPECT_GE(a, 0.2f * glow->glowyness() - 1e-4f);
  EXPECT_LE(a, 0.6f * glow->glowyness() + 1e-4f);
  EXPECT_NEAR(ray->color.a, a, 1e-5f);  // the beak is fully open
  StepSeconds(1.1f);
  EXPECT_GE(glow->glowyness(), 1);  // held
  StepSeconds(0.3f);
  EXPECT_LE(glow->glowyness(), 0);
  // The fall need not stop exactly at 0; its last step may carry it past, hence a lower bound
  // instead of an equality.
  EXPECT_GT(glow->glowyness(), -0.32f);
}

class RayTurnerTest : public test::EngineTest {};

TEST_F(RayTurnerTest, RaysTrembleWithinFiveDegreesAboutTheirRotationAndTheOwnTransformStays) {
  engine::GameObject* go = Make("Rays");
  go->transform()->SetLocalEulerAngles({0, 0, 30});
  Transform* rays[2] = {Make("Ray0", go)->transform(), Make("Ray1", go)->transform()};
  // The rest angles have to be set before RayTurner first runs, since it turns the rays about
  // them.
  rays[0]->SetLocalEulerAngles({0, 0, 10});
  rays[1]->SetLocalEulerAngles({0, 0, -20});
  go->AddComponent<RayTurner>()->speed = 3;
  int resting = 0;
  for (int frame = 0; frame < 64; ++frame) {
    StepFrames(1);
    EXPECT_NEAR(go->transform()->localEulerAngles().z, 30, 1e-3f);
    // Read after the step, so that it is the time the component used in that frame; any other
    // instant would give different noise.
    const float now = engine::Time::realtimeSinceStartup();
    for (int i = 0; i < 2; ++i) {
      const float p =
          engine::Mathf::PerlinNoise(static_cast<float>(i + 1) * 264.213f + now * 3, 536);
      // Lerp clamps its last argument, so noise of 0.5 or more gives the full 5 degrees, while
      // 0.25 gives 0 and 0.1 gives -3.
      const float turn = engine::Mathf::Lerp(-5, 5, 2 * p);
      const float base = i == 0 ? 10.0f : -20.0f;
      // DeltaAngle compares across the wrap, as an angle of -20 may read back as 340.
      EXPECT_NEAR(engine::Mathf::DeltaAngle(rays[i]->localEulerAngles().z, base + turn), 0, 1e-3f);
      if (p >= 0.5f) {
        EXPECT_FLOAT_EQ(turn, 5);
        ++resting;
      }
    }
  }
  // Makes sure the noise reached 0.5 at least once, or the capped case would have gone unchecked.
  EXPECT_GT(resting, 0);
}

}  // namespace
}  // namespace game
