// The bank the game ships: it must hold every name the game posts and sets.
#include <gtest/gtest.h>

#include "engine/audio/aurix.h"
#include "tests/support/engine_test.h"

namespace {

using namespace engine;

// Loads the shipped bank before each test. Calls with a name the bank lacks come back with a
// failure, so the tests find missing names by making the calls themselves.
class AurixBankAssetTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    emitter = Make("Emitter");
    AurixId id = 0;
    // A fatal failure in SetUp skips the test body, so a bank that does not load gives one clear
    // failure and not one for each name.
    ASSERT_EQ(Aurix::LoadBank("aurix_bank", -1, id), AurixResult::Success);
    EXPECT_EQ(id, AurixHash("aurix_bank"));
    EXPECT_TRUE(LogLines(LogType::Error).empty()) << "the shipped bank loads cleanly";
  }
  GameObject* emitter = nullptr;
};

TEST_F(AurixBankAssetTest, LoadingAgainGivesTheSameBank) {
  AurixId id = 0;
  // SetUp has already loaded the bank; a second load reports success with the same id, so callers
  // need not track whether it is in.
  EXPECT_EQ(Aurix::LoadBank("aurix_bank", -1, id), AurixResult::Success);
  EXPECT_EQ(id, AurixHash("aurix_bank"));
}

TEST_F(AurixBankAssetTest, HoldsTheEventsOfEverySubsystem) {
  // A sample from each subsystem, with the bank's own spellings.
  for (const char* name : {"pb_evnelope_turn",
                           "mc_gear_drag_start",
                           "steam_machine_run_start",
                           "gen_correct",
                           "morse_beep_start",
                           "_01basement_barrel_break",
                           "amb_to_forest",
                           "stop_all",
                           "intr_press_iso",
                           "raven_crowing",
                           "parchment",
                           "wob",
                           "jib_music_box_part_01",
                           "world_year_count_start",
                           "thunder_roll_one_shot",
                           "ms_title_music",
                           "clock_strike",
                           "tower_chime",
                           "general_collect_collectible",
                           "_01clockshop_radio_on_music"}) {
    // A playing id of 0 means the post failed, for example because the bank has no event of that
    // name.
    EXPECT_NE(Aurix::PostEvent(name, emitter), 0u) << name;
  }
}

TEST_F(AurixBankAssetTest, HoldsTheStatesAndParametersTheGameSets) {
  for (const char* value : {"forest", "house", "train_station"})
    EXPECT_EQ(Aurix::SetState("location", value), AurixResult::Success) << value;
  for (const char* value : {"clockshop_1", "clockshop_3"})
    EXPECT_EQ(Aurix::SetState("clockshop", value), AurixResult::Success) << value;
  EXPECT_EQ(Aurix::SetState("my_state_group", "my_state"), AurixResult::Success);
  // These parameters are set on an emitter, while the volume group below is set globally, without
  // one.
  for (const char* name :
       {"percentage", "drag_speed", "year_counter", "radio_fader", "radio_frequency",
        "clockshop_3_radio_volume", "clockshop_3_generator_volume", "rtpc_time_of_day", "my_rtpc"})
    EXPECT_EQ(Aurix::SetRTPCValue(name, 0.5f, emitter), AurixResult::Success) << name;
  for (const char* name :
       {"rtpc_options_vol_master", "rtpc_sfx_vol", "rtpc_music_vol", "MasterVolume"})
    EXPECT_EQ(Aurix::SetRTPCValue(name, 1.0f), AurixResult::Success) << name;
}

TEST_F(AurixBankAssetTest, StartEventsOfLoopsLoopAndOneShotsEnd) {
  Aurix::PostEvent("well_bubbles_start", emitter);
  Aurix::PostEvent("touch_metal", emitter);
  StepSeconds(5);
  // Five seconds outlast the one-shot, so the single sound left on the emitter has to be the loop.
  // A start event shipped without its loop flag would be gone as well.
  EXPECT_EQ(Aurix::Test::PlayingCount(emitter), 1);
  EXPECT_EQ(Aurix::Test::Playing()[0].eventName, "well_bubbles_start");
}

}  // namespace
