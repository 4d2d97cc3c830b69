/*
 * Tests the radio by dragging its knob along the track, and reads the result from the knob's
 * place, the radio's fields and the recorded sound events and parameters. A press on the knob
 * starts a drag, which sets the static AdjustingStation and blocks the interface; release,
 * disabling or destruction has to undo both. OpenRadio builds a fresh piece and clears the
 * recorded calls after its first frame, so a test sees only the sounds of its own actions. DragTo
 * needs a press that has already taken hold of the knob.
 */
#include "puzzles/radio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "effects/stair_bug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "framework/cameras/vertical_swipe_cam.h"
#include "framework/input/cut_scene.h"
#include "framework/input/ui_manager.h"
#include "puzzles/radio_jumble.h"
#include "scenes/pieces/radio_piece.h"
#include "tests/framework/sound/sound_test_support.h"
#include "tests/puzzles/puzzle_rig.h"

namespace game::testing {
namespace {

using engine::Vector2;
using engine::Vector3;

// The radio at the origin facing the camera: its knob's track runs from x -1.5 (off) to
// 1.5, so a place p on the dial is x = -1.5 + 3p.
class RadioTest : public PuzzleRigTest {
 protected:
  void OpenRadio(RadioPieceSettings s = {}) {
    Open([this, s](SceneBuilder& b) {
      piece = BuildRadioPiece(b, s);
      if (withSwipeCam) {
        SceneNode cam = b.Object("SwipeCam");
        swipeCam = cam.Add<VerticalSwipeCam>();
        // Set while the rig is still being built, so the radio has its camera before the first
        // frame that Open steps.
        piece.radio->swipeCam = swipeCam;
      }
    });
  }
  Radio* radio() const { return piece.radio; }
  float KnobX() const { return piece.knob->transform()->localPosition().x; }
  Vector2 Knob() const { return At(piece.knob->transform()->position()); }
  static float X(float place) { return -1.5f + 3 * place; }
  // Drags the held knob to a dial place in steps of at most 20 pixels.
  void DragTo(float place) {
    // Starts from where the pointer is and keeps its height. The last step is cut to land exactly
    // on the target, so the loop ends.
    Vector2 p = Pointer();
    const float to = At({X(place), 0, 0}).x;
    while (p.x != to) {
      p.x = to > p.x ? std::min(to, p.x + 20) : std::max(to, p.x - 20);
      Hold(1, p);
    }
  }
  static int Count(const std::vector<std::string>& all, const std::string& one) {
    return static_cast<int>(std::count(all.begin(), all.end(), one));
  }

  RadioPiece piece;
  bool withSwipeCam = false;
  VerticalSwipeCam* swipeCam = nullptr;
};

TEST_F(RadioTest, TheKnobSwitchesTheRadioOnAndOffWithTheSistersSounds) {
  for (bool brenna : {true, false}) {
    SCOPED_TRACE(brenna);
    SisterSet::SetBrenna(brenna);
    OpenRadio();
    EXPECT_FALSE(radio()->switchedOn);
    Press(Knob());
    ASSERT_TRUE(Radio::AdjustingStation);
    EXPECT_TRUE(UIManager::UI_Blocked()) << "the back button cannot be hit by the drag";
    DragTo(0.3f);
    EXPECT_TRUE(radio()->switchedOn);
    EXPECT_TRUE(piece.root->transform()->Find("Light")->gameObject()->activeSelf());
    DragTo(0);
    EXPECT_FALSE(radio()->switchedOn);
    EXPECT_FALSE(piece.root->transform()->Find("Light")->gameObject()->activeSelf());
    Release();
    const std::string on =
        brenna ? "_01clockshop_radio_on_drone@Radio" : "_01clockshop_radio_on_music@Radio";
    const std::vector<std::string> events = Events();
    // The drag passes many places between 0 and 0.3 and back, yet each switch sounds once: the
    // sound belongs to the change of state, not to the frame.
    EXPECT_EQ(Count(events, on), 1);
    EXPECT_EQ(Count(events, "_01clockshop_radio_off@Radio"), 1);
    EXPECT_EQ(events.front(), "_01clockshop_radio_tune_start@Radio");

    // Enabling again restates the shop's sound state and the sister's static.
    engine::Aurix::ClearCalls();
    // The shared sound state comes first and the sister's static after it; Posted lists states and
    // events together, so their order is checked too.
    radio()->SetEnabled(false);
    radio()->SetEnabled(true);
    EXPECT_EQ(soundtest::Posted(),
              (std::vector<std::string>{"state clockshop=clockshop_1",
                                        brenna ? "_01clockshop_radio_static_drone@Radio"
                                               : "_01clockshop_radio_static_music@Radio"}));
  }
}

TEST_F(RadioTest, AHeldKnobSendsFaderZeroAndTheReleaseStopsTheDragTwice) {
  OpenRadio();
  Press(Knob());
  engine::Aurix::ClearCalls();
  // The pointer rests for three frames, and each of them sends one fader value.
  Hold(3, Pointer());
  EXPECT_EQ(Rtpcs("radio_fader"), (std::vector<float>{0, 0, 0})) << "speed exactly 0";
  engine::Aurix::ClearCalls();
  Release();
  EXPECT_FALSE(Radio::AdjustingStation);
  EXPECT_FALSE(UIManager::UI_Blocked());
  EXPECT_EQ(Events(), (std::vector<std::string>{"_01clockshop_radio_tune_stop@Radio",
                                                "_01clockshop_radio_tune_stop@Radio"}));
  EXPECT_EQ(Rtpcs("radio_fader"), (std::vector<float>{0}));
  engine::Aurix::ClearCalls();
  StepFrames(3);
  EXPECT_TRUE(Events().empty());
  EXPECT_TRUE(Rtpcs("radio_fader").empty()) << "only while held";
  EXPECT_EQ(Rtpcs("radio_frequency").size(), 3u) << "every frame";
}

TEST_F(RadioTest, TheKnobStopsAtTheTracksEndsAtItsHeightAndFollowsAtItsGrabOffset) {
  OpenRadio();
  // The press is 0.1 right of the knob's centre and 0.2 above it, to show that the knob does not
  // jump to the finger.
  const Vector2 grab = At({X(0) + 0.1f, 0.2f, 0});
  Press(grab);
  ASSERT_TRUE(Radio::AdjustingStation);
  Hold(1, {grab.x + 60, grab.y - 80});
  // The projection decides how many pixels one unit takes, so it is measured in the knob's plane.
  // The expected place has no 0.1 in it, because the grab offset is kept, and the 80 pixels
  // downward must have no effect.
  const float pixelsPerUnit = At({1, 0, 0}).x - At({0, 0, 0}).x;
  EXPECT_NEAR(KnobX(), X(0) + 60 / pixelsPerUnit, 1e-3f)
      << "the knob keeps its distance to the finger along the track";
  EXPECT_FLOAT_EQ(piece.knob->transform()->position().y, 0.0f);
  // Place 1.4 is x = -1.5 + 4.2 = 2.7, well past the track's end at 1.5.
  DragTo(1.4f);
  EXPECT_FLOAT_EQ(KnobX(), 1.5f);
  EXPECT_FLOAT_EQ(radio()->lerp, 1.0f);
  // One jump of 2000 pixels in a single frame has to stop at the other end as well.
  Hold(1, {Pointer().x - 2000, Pointer().y});
  EXPECT_FLOAT_EQ(KnobX(), -1.5f);
  EXPECT_FLOAT_EQ(radio()->lerp, 0.0f);
  Release();
}

TEST_F(RadioTest, PressesOffTheKnobOrDuringAnotherDragOrWhileBlockedAreIgnored) {
  struct Case {
    const char* what;
    bool otherDrag;
    bool cutScene;
    Vector3 at;
  };
  // The first case misses the knob, which rests at x -1.5. The other two press right on it, so
  // only the running drag or the cut scene can be what stops them.
  for (Case c : {Case{"beside the knob", false, false, {0.5f, 0, 0}},
                 Case{"another drag runs", true, false, {-1.5f, 0, 0}},
                 Case{"blocked", false, true, {-1.5f, 0, 0}}}) {
    SCOPED_TRACE(c.what);
    OpenRadio();
    Radio::AdjustingStation = c.otherDrag;
    CutScene::IsPlaying = c.cutScene;
    Press(At(c.at));
    Hold(2, At({0.5f, 0, 0}));
    EXPECT_FLOAT_EQ(KnobX(), -1.5f);
    EXPECT_EQ(Count(Events(), "_01clockshop_radio_tune_start@Radio"), 0);
    Release();
    // Both flags are static and would carry over into the next case.
    CutScene::IsPlaying = false;
    Radio::AdjustingStation = false;
  }
}

TEST_F(RadioTest, AKnobStartingRightOfTheEndSwitchesOnInTheFirstFrame) {
  // Open would clear the recorded calls after the first frame, and those are what this test reads,
  // so the scene is loaded by hand.
  build = [this](SceneBuilder& b) {
    RadioPieceSettings s;
    s.knobStart = 0.5f;
    piece = BuildRadioPiece(b, s);
  };
  LoadSceneNow("Rig");
  StepFrames(1);
  EXPECT_TRUE(radio()->switchedOn);
  const std::vector<std::string> events = Events();
  EXPECT_EQ(Count(events, "_01clockshop_radio_on_drone@Radio"), 1);
  EXPECT_EQ(Count(events, "_01clockshop_radio_tune_stop@Radio"), 1)
      << "the stop owed from construction";
}

TEST_F(RadioTest, DisabledWhileHeldTheDragEndsAndTheInterfaceIsFree) {
  for (bool destroy : {false, true}) {
    SCOPED_TRACE(destroy);
    OpenRadio();
    Press(Knob());
    ASSERT_TRUE(UIManager::UI_Blocked());
    // Drops the sounds of the press, so the count below holds only what disabling or destroying
    // the radio posts.
    engine::Aurix::ClearCalls();
    if (destroy) {
      engine::Destroy(piece.root);
    } else {
      piece.root->SetActive(false);
    }
    StepFrames(1);
    EXPECT_FALSE(Radio::AdjustingStation);
    EXPECT_FALSE(UIManager::UI_Blocked());
    // One stop is posted here, where an ordinary release posts two.
    EXPECT_EQ(Count(Events(), "_01clockshop_radio_tune_stop@Radio"), 1);
    Release();
  }
}

TEST_F(RadioTest, FaderLevelsFollowTheSpeedAndKeepTheirValueOnEachBound) {
  struct Case {
    float speed;
    float level;  // with the previous level 0.55
  };
  // Speeds between two bounds get a fixed level, and a speed exactly on a bound belongs to neither
  // side and returns the previous level. So 35 gives 0.4 and 45 gives 0.5, but 40 gives back the
  // 0.55 passed in. 80 and 95 both give 0.8, although 90 between them is a bound.
  for (Case c :
       {Case{0, 0},      Case{1, 0.1f},   Case{2, 0.55f},  Case{5, 0.2f},    Case{10, 0.55f},
        Case{20, 0.3f},  Case{30, 0.55f}, Case{35, 0.4f},  Case{40, 0.55f},  Case{45, 0.5f},
        Case{50, 0.55f}, Case{55, 0.6f},  Case{60, 0.55f}, Case{65, 0.7f},   Case{70, 0.55f},
        Case{80, 0.8f},  Case{90, 0.55f}, Case{95, 0.8f},  Case{100, 0.55f}, Case{150, 1}}) {
    EXPECT_FLOAT_EQ(Radio::FaderLevel(c.speed, 0.55f), c.level) << c.speed;
  }
}

TEST_F(RadioTest, SetStationsMapsNumberedMarkersAndSkipsTheRestWithOneLog) {
  OpenRadio();
  engine::Transform* markers = piece.root->transform()->Find("Stations");
  // None of these names is a number from 1 to 5: two are outside the range of the five places, one
  // is a word, one has a letter after its digit and one is negative.
  for (const char* bad : {"0", "7", "two", "3b", "-1"}) Make(bad, markers->gameObject());
  // -1 is no place on the dial, so an entry that still holds it was not written.
  std::vector<float> places(5, -1.0f);
  radio()->SetStations(places);
  const std::vector<float> expected{0.22f, 0.45f, 0.68f, 0.9f, -1.0f};
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(places[i], expected[i], 1e-6f) << i;
  EXPECT_EQ(places[4], -1.0f) << "an entry without a marker keeps its value";
  // With room for two places only, markers 3 and 4 have no entry either. They have to be skipped
  // and named in the log instead of written past the end.
  std::vector<float> short2(2, -1.0f);
  radio()->SetStations(short2);
  EXPECT_NEAR(short2[0], 0.22f, 1e-6f);
  EXPECT_NEAR(short2[1], 0.45f, 1e-6f);
  const std::vector<std::string> warnings = LogLines(engine::LogType::Warning);
  ASSERT_EQ(warnings.size(), 2u) << "one line per call";
  EXPECT_NE(warnings[0].find("'0', '7', 'two', '3b', '-1'"), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[1].find("'3', '4'"), std::string::npos) << warnings[1];
}

TEST_F(RadioTest, TheShopCameraHeightSetsTheVolumeAndTheLevelThreeParameterToo) {
  withSwipeCam = true;
  for (bool level3 : {false, true}) {
    SCOPED_TRACE(level3);
    RadioPieceSettings s;
    s.isLevel3 = level3;
    OpenRadio(s);
    swipeCam->SetEnabled(false);  // holds its height as set
    swipeCam->height = 0.75f;
    // Two frames, so each parameter is expected twice: it is sent every frame, not only when the
    // height changes.
    StepFrames(2);
    EXPECT_EQ(Rtpcs("percentage"), (std::vector<float>{0.75f, 0.75f}));
    EXPECT_EQ(Rtpcs("clockshop_3_radio_volume"),
              level3 ? (std::vector<float>{0.75f, 0.75f}) : std::vector<float>{});
    EXPECT_FLOAT_EQ(radio()->radioRange, 0.75f);
  }
}

TEST_F(RadioTest, ThePieceFindsTheShopsCameraAndStairBugByPathAndRunsCleanly) {
  Open([this](SceneBuilder& b) {
    SceneNode shop = b.Object("Shop");
    // withSwipeCam stays false in this test, so the camera the radio ends up with can only have
    // been found through swipeCamPath.
    shop.Child("SwipeCam").Add<VerticalSwipeCam>();
    shop.Child("Stairs").Add<StairBug>();
    RadioPieceSettings s;
    s.swipeCamPath = "Shop/SwipeCam";
    s.stairBugPath = "Shop/Stairs";
    piece = BuildRadioPiece(b, s);
  });
  EXPECT_TRUE(radio()->swipeCam);
  EXPECT_TRUE(piece.jumble->bug);
  ASSERT_EQ(piece.jumble->stations.size(), 4u);
  EXPECT_NEAR(piece.jumble->stations[2], 0.68f, 1e-6f) << "filled from the markers when it woke";
  // Runs on for a while, because a warning or error may come from a later frame and not from
  // loading.
  StepSeconds(2);
  EXPECT_TRUE(LogLines(engine::LogType::Warning).empty());
  EXPECT_TRUE(LogLines(engine::LogType::Error).empty());
}

}  // namespace
}  // namespace game::testing
