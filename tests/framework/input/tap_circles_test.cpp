/*
 * Tests the ripples drawn where a tap ends. They come from a fixed pool under an effect camera: a
 * tap-up takes a free ripple, places it in that camera's view, then grows and fades it over the
 * next frames until it is inactive again. The tests read the pool directly and step frames to
 * follow one ripple, a used-up pool and a swipe. Finger size, which sets the starting scale, is
 * checked on desktop and on a handheld.
 */
#include <gtest/gtest.h>

#include "engine/platform/application.h"
#include "engine/render/sprite_renderer.h"
#include "framework/fade/effect_cam.h"
#include "framework/input/tap_circles.h"
#include "tests/framework/input/controll_fixture.h"

namespace game::testing {
namespace {

// Ripples on an orthographic effect camera of half height 5 over a 1920x1080 screen.
class TapCirclesTest : public ControllTest {
 protected:
  void SetUp() override {
    ControllTest::SetUp();
    GameObject* fx = Make("EffectCam");
    auto* cam = fx->AddComponent<Camera>();
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(5);
    effectCam = fx->AddComponent<EffectCam>();
    effectCam->cam = cam;
    circles = Make("Taps", fx)->AddComponent<TapCircles>();
    circles->effectCam = effectCam;
    StepFrames(1);
  }
  // Skips entries whose object is gone before asking whether they are active.
  int ActiveRipples() const {
    int n = 0;
    for (auto& t : circles->taps) n += t && t->activeSelf() ? 1 : 0;
    return n;
  }
  EffectCam* effectCam = nullptr;
  TapCircles* circles = nullptr;
};

TEST_F(TapCirclesTest, APoolOfTwentyInactiveRipplesIsBuiltOnEnable) {
  EXPECT_EQ(circles->transform()->childCount(), 20);
  EXPECT_EQ(ActiveRipples(), 0);
  EXPECT_EQ(GameObject::Find("TapCircle"), nullptr) << "the template is gone";
}

TEST_F(TapCirclesTest, ATapUpGrowsAndFadesARippleForAThirdOfASecond) {
  TapCircles::LightAngle = 55;
  // 480 pixels is half of the 960 from the centre to the edge. Half the view is 5 x 16/9 = 8.89
  // units wide, so the ripple belongs at x = 4.44.
  Press(kCenter + Vector2(480, 0));
  Release();
  ASSERT_EQ(ActiveRipples(), 1);
  GameObject* ripple = circles->taps[0].get();
  EXPECT_NEAR(ripple->transform()->localPosition().x, 5 * (16.0f / 9.0f) * 0.5f, 1e-3f);
  EXPECT_NEAR(ripple->transform()->localPosition().z, 2, 1e-6f);
  EXPECT_NEAR(ripple->transform()->localEulerAngles().z, 55, 1e-3f);
  float start = TapCircles::FingerSize();
  // One frame of 1/32 s at 3.33 a second is about 0.104 of the run. The ripple grows by twice its
  // starting size over the run, so it is now about 1.21 times that size.
  EXPECT_NEAR(ripple->transform()->localScale().x, start + 2 * start * (3.3333333f / 32), 1e-4f);
  EXPECT_LT(ripple->GetComponent<SpriteRenderer>()->color.a, 1.0f);
  StepFrames(10);  // 0.31 s
  EXPECT_EQ(ActiveRipples(), 0);
}

TEST_F(TapCirclesTest, TheTwentyFirstTapWithinTheFadeDrawsNothing) {
  // A tap takes two frames here, so 21 real taps outlast a ripple: send the tap-ups
  // of 21 taps at once.
  for (int i = 0; i < 21; ++i) Controll::onTapUp.Invoke();
  EXPECT_EQ(ActiveRipples(), 20);
  // 11 frames are 0.34 s, just past the 0.3 s a ripple lasts. One that had been queued for the
  // 21st tap would still be showing.
  StepFrames(11);
  EXPECT_EQ(ActiveRipples(), 0) << "the 21st left no ripple waiting";
}

TEST_F(TapCirclesTest, ASwipeDrawsNoRipple) {
  Press(kCenter);
  // The pointer never moves; the length of the hold alone makes this a swipe.
  Hold(10, kCenter);
  Release();
  EXPECT_EQ(ActiveRipples(), 0);
}

TEST_F(TapCirclesTest, FingerSizeFollowsTheScreenInMillimetres) {
  // 1080 px at 12 px a mm is 90 mm: 4 / 90 x 2.5.
  EXPECT_NEAR(TapCircles::FingerSize(), 4.0f / 90.0f * 2.5f, 1e-6f);
}

// Builds its own engine because the platform and screen differ from the fixture's. 750 px at 12 px
// a mm is 62.5 mm, so 4 / 62.5 x 2.5 = 0.16, and the handheld factor of 1.75 makes it 0.28.
TEST(TapCirclesOnPhones, FingerSizeIsLargerOnHandhelds) {
  engine::Engine engine;
  Application::SetPlatform(RuntimePlatform::Android);
  Screen::SetResolution(1334, 750);
  Screen::SetDpi(250);
  EXPECT_NEAR(TapCircles::FingerSize(), 1.75f * (4.0f / (750.0f / 12.0f)) * 2.5f, 1e-6f);
}

}  // namespace
}  // namespace game::testing
