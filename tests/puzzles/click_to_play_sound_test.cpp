/*
 * Compares two ways of sounding a prop on a touch. The bell goes through the input service, so it
 * waits for the release, checks how far the pointer slipped and stays silent while input is
 * blocked. The knocker reads the pointer itself and posts one event at the press and another at
 * the release, whatever happens between. Recorded sounds are cleared between cases, so each list
 * holds one case alone.
 */
#include "puzzles/click_to_play_sound.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/input/cut_scene.h"
#include "puzzles/clicked.h"
#include "tests/puzzles/turn_fixture.h"

namespace game::testing {
namespace {

// Two props side by side: "Bell" posts on a tap through the input service, "Knocker"
// posts at its press and its release, reading the pointer itself.
class TapSoundTest : public TurnTest {
 protected:
  void SetUp() override {
    TurnTest::SetUp();
    bell = Box("Bell", "CastOrder0", {-2, 0, 0})->gameObject()->AddComponent<ClickToPlaySound>();
    bell->sound = "intro_wind_tick";
    knocker = Box("Knocker", "Default", {2, 0, 0})->gameObject()->AddComponent<Clicked>();
    knocker->eventAurix = "morse_click_press";
    knocker->eventAurix2 = "morse_click_release";
    // Runs one frame with the event names already set, so the components are up before the first
    // press.
    StepFrames(1);
  }
  ClickToPlaySound* bell = nullptr;
  Clicked* knocker = nullptr;
};

TEST_F(TapSoundTest, ABellRingsOnlyForAReleaseWithinFifteenPixelsOfAPressOnIt) {
  struct Case {
    std::string what;
    Vector3 pressAt;
    float slip;  // pixels from the press to the release
    bool rings;
  };
  // 14 and 15 pixels stand on either side of the limit, so 15 itself no longer rings. The last
  // case presses 4 units above the bell and must not reach it.
  const std::vector<Case> cases{
      {"a still tap", {-2, 0, 0}, 0, true},           {"a slip of 14 pixels", {-2, 0, 0}, 14, true},
      {"a slip of 15 pixels", {-2, 0, 0}, 15, false}, {"a long drag", {-2, 0, 0}, 300, false},
      {"a press beside it", {-2, 4, 0}, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Aurix::ClearCalls();
    const Vector2 at = ScreenOf(c.pressAt);
    Press(at);
    Hold(1, at + Vector2(0, c.slip));
    Release();
    EXPECT_EQ(SoundsOf("Bell"), c.rings ? std::vector<std::string>{"intro_wind_tick@Bell"}
                                        : std::vector<std::string>{});
    // Holds for the silent cases too: a drag that rang nothing must not leave the bell waiting for
    // another release.
    EXPECT_FALSE(bell->isActive);
  }
}

TEST_F(TapSoundTest, ABlockedPressRingsNothing) {
  CutScene::IsPlaying = true;
  Press(ScreenOf({-2, 0, 0}));
  Release();
  EXPECT_TRUE(soundtest::PostedEvents().empty());
}

TEST_F(TapSoundTest, AKnockerPostsItsPressAndItsReleaseWhateverTheFingerDid) {
  struct Case {
    std::string what;
    int heldFrames;  // -1: pressed and released in one frame
    float drag;      // pixels moved while held
  };
  const std::vector<Case> cases{{"in one frame", -1, 0}, {"a tap", 0, 0}, {"a long drag", 10, 600}};
  const std::vector<std::string> both{"morse_click_press@Knocker", "morse_click_release@Knocker"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Aurix::ClearCalls();
    const Vector2 at = ScreenOf({2, 0, 0});
    if (c.heldFrames < 0) {
      TapInOneFrame(at);
    } else {
      Press(at);
      // Checked before the release, so the first event cannot have been held back until the finger
      // lifts.
      EXPECT_EQ(SoundsOf("Knocker"), std::vector<std::string>{both[0]}) << "at the press";
      for (int i = 1; i <= c.heldFrames; ++i) {
        // The drag is spread evenly: 600 pixels over 10 frames move 60 a frame. With 0 held frames
        // the loop does not run, so nothing is divided by zero.
        Hold(1, at + Vector2(c.drag * static_cast<float>(i) / static_cast<float>(c.heldFrames), 0));
      }
      Release();
    }
    EXPECT_EQ(SoundsOf("Knocker"), both);
  }
}

TEST_F(TapSoundTest, AKnockerIgnoresTheInputServicesBlockingButNotANearerCollider) {
  // The same flag that silences the bell has no effect here, and both events are posted.
  CutScene::IsPlaying = true;
  TapInOneFrame(ScreenOf({2, 0, 0}));
  EXPECT_EQ(SoundsOf("Knocker").size(), 2u);
  CutScene::IsPlaying = false;
  engine::Aurix::ClearCalls();
  // Stands on the line from the camera to the knocker and nearer to the camera, so the press meets
  // the curtain first. With no press taken, the release stays silent as well.
  Box("Curtain", "CastOrder1", {2, 0, -3});
  TapInOneFrame(ScreenOf({2, 0, 0}));
  EXPECT_TRUE(SoundsOf("Knocker").empty());
}

}  // namespace
}  // namespace game::testing
