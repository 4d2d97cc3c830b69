/*
 * Checks the mechanical bird: its song, the speed of its gears, and the poses of neck and beak.
 * Taps go through the cage fixture, and WheelNameManager::IsSolved decides whether the bird is
 * awake to answer them. The song is read back from the sound events, which Song turns into a short
 * string, while NoTapWhileSinging tells whether the camera is held. The swing function is tested
 * without a scene, and neck and beak are also driven by hand to reach their end poses.
 */
#include "levels/level3/bird_beak_anim.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "levels/level3/gear_turn.h"
#include "levels/level3/gear_twitch.h"
#include "levels/level3/mech_beak.h"
#include "levels/level3/mech_neck.h"
#include "tests/levels/level3/cage_fixture.h"

namespace game::testing {
namespace {

// The song's element starts, as 'd' for a dot and 'D' for a dash.
std::string Song(const std::vector<std::string>& events) {
  std::string out;
  for (const std::string& e : events) {
    // Start events alone are counted, so an element shows up as soon as it begins to sound, even
    // if it has not yet ended.
    if (e == "morse_bird_beep_short_start@BirdBody") out += 'd';
    if (e == "morse_bird_beep_long_start@BirdBody") out += 'D';
  }
  return out;
}

TEST_F(CageTest, ASleepingBirdIgnoresTapsAndAWakeOneSingsItsSong) {
  OpenCage();
  TapBird();
  StepSeconds(2);
  EXPECT_EQ(Song(Events()), "");
  // The tap must not even be counted, since whether currentCall is odd or even decides what later
  // taps do.
  EXPECT_EQ(bird.song->currentCall, 0);
  WheelNameManager::IsSolved = true;
  TapBird();
  EXPECT_TRUE(BirdBeakAnim::NoTapWhileSinging);
  EXPECT_FALSE(bird.song->CanSwipe());
  StepSeconds(0.5f);
  for (GearTurn* g : bird.gears) EXPECT_EQ(g->multi, 1) << "full speed while it sings";
  float brightest = 0;
  // The limit of 400 frames keeps a song that never ends from hanging the test. The eye's
  // brightness rises and falls, so its peak is gathered along the way.
  for (int i = 0; i < 400 && BirdBeakAnim::NoTapWhileSinging; ++i) {
    StepFrames(1);
    brightest = std::max(brightest, bird.song->eyeLight->color.a);
  }
  EXPECT_FALSE(BirdBeakAnim::NoTapWhileSinging);
  EXPECT_EQ(Song(Events()), "dDdDDDddDDDd");
  EXPECT_NEAR(brightest, 1, 1e-4f) << "the eye glows with a dash";
  // The tap made the count odd, and the end of the song makes it even again, so the next tap
  // starts a new song.
  EXPECT_EQ(bird.song->currentCall % 2, 0);
  // The gears take up their slow speed in the frame after the song ends.
  StepFrames(1);
  for (GearTurn* g : bird.gears) EXPECT_EQ(g->multi, BirdBeakAnim::kSlowGears);
  // Seven of the twelve elements are dashes, so each dash that started was also stopped.
  EXPECT_EQ(Count("morse_bird_beep_long_stop@BirdBody"), 7);
}

TEST_F(CageTest, ATapWhileItSingsStopsTheSongBeforeItsNextElement) {
  WheelNameManager::IsSolved = true;
  OpenCage();
  TapBird();
  StepSeconds(1.2f);
  const std::string sung = Song(Events());
  ASSERT_FALSE(sung.empty());
  TapBird();
  EXPECT_FALSE(BirdBeakAnim::NoTapWhileSinging) << "the camera may be swiped at once";
  EXPECT_TRUE(bird.song->CanSwipe());
  StepSeconds(5);
  // Five more seconds add nothing to the string, so no later element was started after the tap.
  EXPECT_EQ(Song(Events()), sung);
  EXPECT_EQ(Count("morse_bird_beep_short_start@BirdBody"),
            Count("morse_bird_beep_short_stop@BirdBody"))
      << "the element that sounds finishes";
}

TEST_F(CageTest, ThreeTapsWithinASecondLeaveTheGearsRunningFastUntilTheNext) {
  WheelNameManager::IsSolved = true;
  OpenCage();
  TapBird();  // sings
  StepFrames(3);
  TapBird();  // stops
  StepFrames(3);
  TapBird();  // too soon: nothing sings, yet the count is odd
  StepSeconds(2);
  EXPECT_EQ(Song(Events()), "d");
  // All three taps are counted although the third starts no song. The odd count keeps the gears
  // fast, and the fourth tap makes it 4, which slows them.
  EXPECT_EQ(bird.song->currentCall, 3);
  EXPECT_FALSE(BirdBeakAnim::NoTapWhileSinging);
  for (GearTwitch* t : bird.twitches) EXPECT_EQ(t->multi, 1);
  TapBird();
  StepFrames(2);
  for (GearTwitch* t : bird.twitches) EXPECT_EQ(t->multi, BirdBeakAnim::kSlowGears);
}

TEST_F(CageTest, LeavingMidSongReleasesTheBackButtonAndCamera) {
  WheelNameManager::IsSolved = true;
  OpenCage();
  TapBird();
  StepSeconds(0.5f);
  ASSERT_TRUE(BirdBeakAnim::NoTapWhileSinging);
  room->SetActive(false);
  // The flag is checked without stepping a frame: leaving the room has to release it at once.
  EXPECT_FALSE(BirdBeakAnim::NoTapWhileSinging);
  room->SetActive(true);
  // The pause keeps the next tap from coming too soon after the first, which would be counted but
  // start no song.
  StepSeconds(1.5f);
  TapBird();
  StepFrames(2);
  EXPECT_TRUE(BirdBeakAnim::NoTapWhileSinging) << "it sings again";
}

TEST(GearTwitchSwing, SmoothSlowsAtTheEndsAndPlainLingersInTheMiddle) {
  struct Case {
    float p;
    bool smooth;
    float swing;
  };
  // The smooth cases fit 1 - (1 - p)^2, so 0.5 gives 0.75; the plain ones fit p^2, so 0.5 gives
  // 0.25. Both keep the sign of p.
  for (const Case& c :
       {Case{0, true, 0}, Case{0.5f, true, 0.75f}, Case{1, true, 1}, Case{-0.5f, true, -0.75f},
        Case{0.5f, false, 0.25f}, Case{-1, false, -1}, Case{0.1f, false, 0.01f}}) {
    EXPECT_NEAR(GearTwitch::Swing(c.p, c.smooth), c.swing, 1e-6f) << c.p << " " << c.smooth;
  }
  // Smooth: the step near the middle is larger than near the end; plain: the other way.
  const auto step = [](float p, bool s) {
    return GearTwitch::Swing(p + 0.05f, s) - GearTwitch::Swing(p, s);
  };
  EXPECT_GT(step(0, true), step(0.9f, true));
  EXPECT_LT(step(0, false), step(0.9f, false));
}

TEST_F(CageTest, TheNeckStaysInItsRangeAndThroatAndHingeFollowIt) {
  WheelNameManager::IsSolved = true;
  OpenCage();
  MechNeck* n = bird.neck;
  for (int i = 0; i < 600; ++i) {
    StepFrames(1);
    ASSERT_GE(n->current, n->moveRange.x - 1e-3f);
    ASSERT_LE(n->current, n->moveRange.y + 1e-3f);
    ASSERT_GE(n->Angle(), n->moveRange.x - 1e-2f) << "the neck turns as far, a frame behind";
  }
  // The ends of the neck's range put throat and hinge at the ends of theirs.
  n->SetEnabled(false);
  // With the component disabled, only the direct Update calls move the neck, so the value set in
  // current is not changed by its own motion first.
  for (const bool low : {true, false}) {
    n->current = low ? n->angleRange.x : n->angleRange.y;
    n->Update();
    // Euler angles may come back as 350 for -10. The remainder folds them into -180 to 180, so
    // they can be compared with ranges that cross zero.
    const float throat = std::remainder(n->throat->localEulerAngles().z, 360.0f);
    const float hinge = std::remainder(n->hinge->localEulerAngles().z, 360.0f);
    EXPECT_NEAR(throat, low ? n->throatRange.x : n->throatRange.y, 1e-3f);
    EXPECT_NEAR(hinge, low ? n->hingeRange.x : n->hingeRange.y, 1e-3f);
  }
}

TEST_F(CageTest, TheBeakOpensToItsAnglesAndItsLowerHalfSlides) {
  OpenCage();
  MechBeak* b = bird.beak;
  // Animate takes the opening from 0, closed, to 1, fully open; the lower half slides from the
  // place of a to the place of b along with it.
  b->Animate(1);
  EXPECT_NEAR(std::remainder(b->top->localEulerAngles().z, 360.0f), b->openTop, 1e-3f);
  EXPECT_NEAR(std::remainder(b->bottom->localEulerAngles().z, 360.0f), b->openBottom, 1e-3f);
  EXPECT_LT((b->bottom->localPosition() - b->b->localPosition()).magnitude(), 1e-5f);
  b->Animate(0);
  EXPECT_NEAR(std::remainder(b->brow->localEulerAngles().z, 360.0f), 0, 1e-3f);
  EXPECT_LT((b->bottom->localPosition() - b->a->localPosition()).magnitude(), 1e-5f);
}

}  // namespace
}  // namespace game::testing
