/*
 * Tests which sprite a LogoSwitch shows for the current language and how it crossfades when the
 * language changes while the title is open. SetUp makes the sprites and stores the scene recipe in
 * build, and renderer is filled in once that recipe runs. A test therefore sets the starting
 * language, opens the title, changes the language and steps single frames to read sprite and
 * alpha.
 */
#include "interface/logo_switch.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/math/mathf.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture2d.h"
#include "interface/text/language_set.h"
#include "tests/interface/title_fixture.h"

namespace game::testing {
namespace {

// The logo with an English, a German and a Chinese sprite and a default.
class LogoSwitchTest : public TitleTest {
 protected:
  void SetUp() override {
    TitleTest::SetUp();
    auto texture = std::make_shared<Texture2D>(64, 32, "logos");
    // All four sprites cover the same area of one texture, so only their pointers tell them apart.
    for (auto* s : {&en, &de, &zh, &fallback}) *s = Sprite::Create(texture, Rect(0, 0, 64, 32));
    build = [this](SceneBuilder& b) {
      SceneNode logo = b.Object("Logo");
      renderer = logo.Add<SpriteRenderer>();
      logo.Add<LogoSwitch>([&](LogoSwitch& l) {
        l.defaultLogo = fallback;
        l.logos = {{Language::English, en}, {Language::German, de}, {Language::Chinese, zh}};
      });
    };
  }
  float Alpha() const { return renderer->color.a; }

  std::shared_ptr<Sprite> en, de, zh, fallback;
  SpriteRenderer* renderer = nullptr;
};

TEST_F(LogoSwitchTest, TheLogoOfTheLanguageShowsFromTheStartAndTheDefaultWithoutOne) {
  // French has no entry in logos, which makes it the case for defaultLogo.
  LanguageSet::SetLanguage(Language::French);
  OpenTitle();
  EXPECT_EQ(renderer->sprite, fallback);
  LanguageSet::SetLanguage(Language::Chinese);
  OpenTitle();
  EXPECT_EQ(renderer->sprite, zh);
  EXPECT_FLOAT_EQ(Alpha(), 1);
}

TEST_F(LogoSwitchTest, ALanguageChangeFadesOutSwapsTheSpriteAndFadesIn) {
  LanguageSet::SetLanguage(Language::English);
  OpenTitle();
  LanguageSet::SetLanguage(Language::German);
  // Four per second at 1/32 s: eight steps a half.
  StepFrames(1);
  EXPECT_LT(Alpha(), 1);
  // Each step adds 4 / 32 = 0.125, so these seven complete the first eight and end exactly at
  // alpha 0.
  StepFrames(7);
  EXPECT_FLOAT_EQ(Alpha(), 0);
  EXPECT_EQ(renderer->sprite, en) << "the old logo until it is gone";
  // The ninth step swaps the sprite and already begins the fade in: SmoothStep(0, 1, 0.125) is
  // about 0.043, above zero but under the 0.1 checked below.
  StepFrames(1);
  EXPECT_EQ(renderer->sprite, de);
  EXPECT_LT(Alpha(), 0.1f);
  StepFrames(7);
  EXPECT_FLOAT_EQ(Alpha(), 1);
}

TEST_F(LogoSwitchTest, ASecondChangeTakesOverFromTheAlphaTheFirstReached) {
  LanguageSet::SetLanguage(Language::English);
  OpenTitle();
  LanguageSet::SetLanguage(Language::German);
  StepFrames(3);
  const float reached = Alpha();
  ASSERT_GT(reached, 0);
  ASSERT_LT(reached, 1);
  LanguageSet::SetLanguage(Language::Chinese);
  StepFrames(1);
  // The second fade starts from the alpha reached, not from 1, so there is no jump in brightness.
  EXPECT_FLOAT_EQ(Alpha(), Mathf::SmoothStep(reached, 0, 0.125f));
  // With the step above this makes 21, more than the 16 of a full crossfade, and German is ruled
  // out on each of these twenty frames.
  for (int i = 0; i < 20; ++i) {
    StepFrames(1);
    EXPECT_NE(renderer->sprite, de) << "the first crossfade never swaps, frame " << i;
  }
  EXPECT_EQ(renderer->sprite, zh);
  EXPECT_FLOAT_EQ(Alpha(), 1);
}

}  // namespace
}  // namespace game::testing
