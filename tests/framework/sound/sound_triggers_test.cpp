/*
 * Pins down which events the sound components post, on which emitter and in what order. The tests
 * drive the components through wheel angles, clock times, activation and direct calls, then
 * compare the recorder's contents with literal strings. The recorder accumulates, so most tests
 * clear it right before the step they check. Two pieces of global state steer the results: the
 * current sister, which picks between sound variants, and the editor flag, which decides whether a
 * wheel's window is capped. Components that read their fields on waking are built on an inactive
 * object and activated once the fields are filled.
 */
#include "framework/sound/sound_triggers.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/aurix.h"
#include "engine/core/trace.h"
#include "engine/core/transform.h"
#include "engine/platform/application.h"
#include "engine/ui/slider.h"
#include "framework/cameras/vertical_swipe_cam.h"
#include "framework/clock/clock.h"
#include "framework/core/sister_set.h"
#include "framework/sound/audio_manager.h"
#include "framework/sound/hour_gong.h"
#include "framework/sound/sound_wheel.h"
#include "tests/framework/sound/sound_test_support.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using soundtest::Posted;
using soundtest::PostedEvents;
using Strings = std::vector<std::string>;

class SoundTriggersTest : public test::EngineTest {
 protected:
  // The order matters: the audio service is created before the recorder is cleared, so calls made
  // while it starts cannot show up in a test's expected list. Brenna is the starting sister; tests
  // that need the other one switch after this.
  void SetUp() override {
    EngineTest::SetUp();
    SisterSet::SetBrenna(true);
    AudioManager::Instance();
    engine::Aurix::ClearCalls();
  }
  // Emitter name expected for the hour bell, which sounds on the service's object and not on the
  // tower that carries the gong.
  static constexpr const char* kService = "(singleton) AudioManager";
};

TEST_F(SoundTriggersTest, SoundWheelSoundsOncePerSliceAndReArmsOutsideItsWindow) {
  struct Step {
    float angle;
    bool sounds;
  };
  struct Case {
    const char* name;
    float triggerAngle;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"whole-slice windows",
       6,
       {{11.9f, false}, {12.1f, true}, {11.9f, true}, {11.0f, false}, {-0.5f, true}}},
      {"narrow windows",
       2,
       {{0, false}, {13, false}, {14.5f, true}, {15.8f, false}, {16.5f, false}, {15.5f, true}}},
      {"first call silent anywhere", 6, {{3.0f, false}, {3.5f, false}, {9.0f, true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh wheel for each case, since the first angle a wheel gets is only recorded and never
    // sounds.
    auto* wheel = Make("Wheel")->AddComponent<SoundWheel>();
    wheel->division = 60;
    wheel->triggerAngle = c.triggerAngle;
    wheel->brennaSound = "pb_evnelope_turn";
    for (const Step& s : c.steps) {
      // Cleared for each step, so the expected list holds one entry or none and a repeated sound
      // cannot hide behind an earlier one.
      engine::Aurix::ClearCalls();
      wheel->SetAngle(s.angle);
      EXPECT_EQ(PostedEvents(), s.sounds ? Strings{"pb_evnelope_turn@Wheel"} : Strings{})
          << "at " << s.angle;
    }
    engine::DestroyImmediate(wheel->gameObject());
  }
}

// The cap is one slice, 360 / division: with 60 divisions a window of 20 becomes 6, while 6 and 4
// stay. A division of 0 must not break the calculation; there the cap is the full circle, so 400
// becomes 360. Outside the editor 20 is kept as it was set.
TEST_F(SoundTriggersTest, SoundWheelWindowIsCappedAtASliceInTheEditorOnly) {
  struct Case {
    bool editor;
    int division;
    float triggerAngle;
    float kept;
  };
  for (Case c : {Case{true, 60, 20, 6}, Case{true, 60, 6, 6}, Case{true, 60, 4, 4},
                 Case{true, 0, 400, 360}, Case{false, 60, 20, 20}, Case{false, 60, 4, 4}}) {
    // Set before the wheel is created and woken, because the cap is applied by the time the object
    // has become active.
    engine::Application::SetIsEditor(c.editor);
    engine::GameObject* go = Make("Wheel");
    go->SetActive(false);  // the scene's values are in place when it wakes
    auto* wheel = go->AddComponent<SoundWheel>();
    wheel->division = c.division;
    wheel->triggerAngle = c.triggerAngle;
    go->SetActive(true);
    EXPECT_EQ(wheel->triggerAngle, c.kept)
        << (c.editor ? "editor" : "build") << " " << c.division << "/" << c.triggerAngle;
    engine::DestroyImmediate(go);
  }
}

TEST_F(SoundTriggersTest, SoundWheelPostsTheSistersSoundAndTheTowerHeightFirst) {
  SisterSet::SetBrenna(false);
  auto* cam = Make("TowerCam")->AddComponent<VerticalSwipeCam>();
  // 0.625 has an exact binary form, so it can be compared without a tolerance and prints as the
  // same digits in the recorded string.
  cam->height = 0.625f;
  auto* wheel = Make("Wheel")->AddComponent<SoundWheel>();
  wheel->division = 12;
  wheel->triggerAngle = 30;
  wheel->brennaSound = "bre_tick";
  wheel->isoldeSound = "iso_tick";
  wheel->isLevel3 = true;
  wheel->cam = cam;
  // The first angle only records slice 0. With 12 divisions a slice is 30 degrees, so 31 falls in
  // the next one and sounds.
  wheel->SetAngle(0);
  wheel->SetAngle(31);
  // The whole list is compared, which proves two things: the height is sent before the event, so
  // the sound starts with the current value, and the silent first angle sent nothing.
  EXPECT_EQ(Posted(), (Strings{"rtpc percentage=0.625@Wheel", "iso_tick@Wheel"}));
  EXPECT_EQ(wheel->towerRange, 0.625f);
}

// Neither wheel is turned by the test itself: one is fed by the clock on its object, the other by
// the hand's own rotation.
TEST_F(SoundTriggersTest, AClockAndAnAnimatedHandFeedTheirWheelsLateInTheFrame) {
  engine::GameObject* clockObject = Make("Clock");
  auto* wheel = clockObject->AddComponent<SoundWheel>();
  wheel->division = 60;
  wheel->triggerAngle = 6;
  wheel->brennaSound = "tick";
  auto* clock = clockObject->AddComponent<Clock>();  // finds the wheel when enabled
  engine::GameObject* hand = Make("Hand");
  auto* handWheel = hand->AddComponent<SoundWheel>();
  handWheel->division = 12;
  handWheel->triggerAngle = 30;
  handWheel->brennaSound = "hand";
  hand->AddComponent<ClockHandAnimationSound>();

  StepFrames(1);  // both record where they stand
  // Seven degrees lies in the second 6 degree slice of the clock's wheel, and 40 in the second 30
  // degree slice of the hand's, so each wheel sounds once.
  clock->minuteAngle = 7;
  hand->transform()->SetLocalEulerAngles({0, 0, 40});
  StepFrames(1);
  EXPECT_EQ(PostedEvents(), (Strings{"tick@Clock", "hand@Hand"}));

  // An angle of 20 would be a new slice for the clock's wheel, so the silence shows that a clock
  // with ticking turned off no longer feeds it. The hand has not moved and stays silent as well.
  clock->TickEnable(false);
  clock->minuteAngle = 20;
  engine::Aurix::ClearCalls();
  StepFrames(1);
  EXPECT_EQ(PostedEvents(), Strings{});
}

// A ring needs a frame near minute 45 and then a later hour. Passing from 10:43 to 10:47 skips the
// stretch from 44 to 46, so 11:00 stays silent, and so does a jump from 10:30 to 11:05. In the
// last case 11:00 is reached twice but rings only the first time.
TEST_F(SoundTriggersTest, HourGongRingsOnlyWhenThePassedHourMovesForward) {
  struct Case {
    const char* name;
    std::vector<std::pair<float, float>> times;  // hour, minute, one a frame
    int rings;
  };
  const Case cases[] = {
      {"10:45 then 11:00", {{10, 45}, {11, 0}}, 1},
      {"11:00 back to 10:59", {{10, 45}, {11, 0}, {10, 59}}, 1},
      {"11:45 then 12:00", {{11, 45}, {12, 0}}, 1},
      {"0:10 back to 11:55", {{0, 45}, {0, 10}, {11, 55}}, 0},
      {"10:30 jumping to 11:05", {{10, 30}, {11, 5}}, 0},
      {"44 to 46 must be passed", {{10, 43}, {10, 47}, {11, 0}}, 0},
      {"once per hour", {{10, 45}, {11, 0}, {11, 44}, {10, 59}, {11, 0}}, 1},
  };
  for (bool level3 : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      engine::GameObject* go = Make("Tower");
      auto* clock = go->AddComponent<Clock>();
      auto* gong = go->AddComponent<HourGong>();
      gong->clock = clock;
      gong->isLevel3 = level3;
      engine::Aurix::ClearCalls();
      for (auto [h, m] : c.times) {
        // Zeroing first turns the relative add into an absolute setting. The minute hand makes 360
        // degrees an hour and 6 a minute, so 10:45 is 3600 + 270 = 3870.
        clock->minuteAngle = 0;
        clock->AddToMinuteAngle(h * 360 + m * 6);  // 12:00 wraps to 0:00
        // One frame for each listed time, so the gong sees every one of them and nothing in
        // between.
        StepFrames(1);
      }
      std::string bell = std::string(level3 ? "tower_chime@" : "world_level1_bell@") + kService;
      // Builds a list of that many copies of the bell's entry; with 0 rings it is empty.
      EXPECT_EQ(PostedEvents(), Strings(static_cast<std::size_t>(c.rings), bell));
      engine::DestroyImmediate(go);
    }
  }
}

TEST_F(SoundTriggersTest, TriggerSoundEventPostsAfterItsDelayWhenAllowed) {
  struct Case {
    const char* name;
    float delay;
    bool onDevice;
    int postFrame;  // 0: never
  };
  const Case cases[] = {
      {"negative delay: the first frame a routine can resume", -1, true, 2},
      {"half a second", 0.5f, true, 17},
      {"not on this device", 0, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::GameObject* go = Make("Sfx");
    // Kept inactive until the fields are filled, because the delay is corrected and the conditions
    // are judged once the object is active.
    go->SetActive(false);
    auto* trigger = go->AddComponent<TriggerSoundEvent>();
    trigger->eventName = "parchment";
    trigger->delay = c.delay;
    trigger->triggerOnDevice = c.onDevice;
    go->SetActive(true);
    // A negative delay must have been raised to zero or more by now.
    EXPECT_GE(trigger->delay, 0.0f);
    engine::Aurix::ClearCalls();
    int posted = 0;
    // Stops at the first post and notes its frame. The limit of 24 lies beyond the latest expected
    // frame, 17, so a trigger that stays silent ends with 0.
    for (int frame = 1; frame <= 24 && !posted; ++frame) {
      StepFrames(1);
      if (!PostedEvents().empty()) posted = frame;
    }
    EXPECT_EQ(posted, c.postFrame);
    engine::Aurix::ClearCalls();
    // No frame is stepped after this call, so the post must come from the call itself, even in the
    // case that is barred on this device.
    trigger->Trigger(true);
    EXPECT_EQ(PostedEvents(), Strings{"parchment@Sfx"}) << "ignoring the conditions";
    engine::DestroyImmediate(go);
  }
}

// The first four events follow the order in which the components were added. Deactivating the
// object then posts the ticking stop, and stopping the train still posts on an object that is
// already inactive.
TEST_F(SoundTriggersTest, FixedAndFieldSoundsPostOnTheirOwnObject) {
  engine::GameObject* go = Make("Obj");
  go->SetActive(false);
  auto* ticking = go->AddComponent<TickingSound>();
  ticking->ticStart = "bre_ticking_loop";
  ticking->ticStop = "bre_ticking_loop_stop";
  go->AddComponent<TrainTravelling>();
  go->AddComponent<StartTitleMusic>();
  go->AddComponent<PlayGunfire>()->aurixEvent = "gunfire";
  go->SetActive(true);
  StepFrames(1);
  go->SetActive(false);
  go->GetComponent<TrainTravelling>()->StopTrain();
  EXPECT_EQ(PostedEvents(),
            (Strings{"bre_ticking_loop@Obj", "train_interior_start@Obj", "ms_title_music@Obj",
                     "gunfire@Obj", "bre_ticking_loop_stop@Obj", "train_interior_stop@Obj"}));
}

TEST_F(SoundTriggersTest, ATickingSoundAliveAtShutdownStopsCleanly) {
  engine::GameObject* go = Make("Ticker");
  auto* ticking = go->AddComponent<TickingSound>();
  ticking->ticStart = "bre_ticking_loop";
  ticking->ticStop = "bre_ticking_loop_stop";
  StepFrames(1);
  // The recorder goes with the engine; the trace sees the posts of the teardown.
  Strings posts;
  // Entries read "event@emitter", with "-" for a missing emitter and the result appended when the
  // trace carries one. The plain string expected below therefore also rules out a reported result.
  engine::Trace::SetSink([&](std::string_view kind, const nlohmann::json& fields) {
    if (kind != "event") return;
    posts.push_back(fields.value("name", "") + "@" +
                    (fields["emitter"].is_string() ? fields["emitter"].get<std::string>() : "-") +
                    (fields.contains("result") ? " " + fields["result"].get<std::string>() : ""));
  });
  engine_.reset();  // every object is disabled and destroyed, the service among them
  // The sink holds a reference to the local list, so it has to be removed before the test returns.
  engine::Trace::SetSink({});
  EXPECT_EQ(posts, Strings{"bre_ticking_loop_stop@Ticker"}) << "posted once, and it played";
  EXPECT_EQ(LogLines(engine::LogType::Error), Strings{});
  EXPECT_EQ(LogLines(engine::LogType::Warning), Strings{});
}

// Each row names a call and the event expected for either sister. Rows with the same name twice
// are sounds that do not depend on her, among them those of PlayInteractionBrenna.
TEST_F(SoundTriggersTest, BoundMethodsPostTheirEventsAndSisterVariantsChooseAtPosting) {
  engine::GameObject* go = Make("Obj");
  auto* hours = go->AddComponent<PlayHourSounds>();
  hours->aurixEventTicking_Bre = "tick_bre";
  hours->aurixEventTicking_Iso = "tick_iso";
  hours->enterWell_Bre = "well_bre";
  hours->enterWell_Iso = "well_iso";
  hours->enterApartment_Bre = "apt_bre";
  hours->enterApartment_Iso = "apt_iso";
  hours->eventInteraction_Bre = "int_bre";
  hours->eventInteraction_Iso = "int_iso";
  auto* brenna = go->AddComponent<PlayInteractionBrenna>();
  brenna->interactionP = "press";
  brenna->interactionR = "release";
  brenna->interactionNeg = "no";
  go->AddComponent<PlayAurixSound>()->aurixEvent = "bound";

  struct Case {
    std::function<void()> call;
    const char* brennaEvent;
    const char* isoldeEvent;
  };
  // These three get no event names from the test; the names expected of them are fixed in the
  // classes.
  auto* strike = go->AddComponent<PlayClockStrikeSound>();
  auto* iso = go->AddComponent<PlayTickSoundIsolde>();
  auto* loop = go->AddComponent<PlayTickingSound>();
  auto* aurix = go->GetComponent<PlayAurixSound>();
  const Case cases[] = {
      {[&] { hours->EnterClockShop(); }, "clock_shop_enter", "clock_shop_enter"},
      {[&] { hours->EnterApartment(); }, "apt_bre", "apt_iso"},
      {[&] { hours->EnterWell(); }, "well_bre", "well_iso"},
      {[&] { hours->LightOn(); }, "lightbulb_on", "lightbulb_on"},
      {[&] { hours->LightOff(); }, "lightbulb_off", "lightbulb_off"},
      {[&] { hours->LockedDoor(); }, "door_wood_locked", "door_wood_locked"},
      {[&] { hours->LockedGate(); }, "door_metal_locked", "door_metal_locked"},
      {[&] { hours->ClockTicking(); }, "tick_bre", "tick_iso"},
      {[&] { hours->Parchment(); }, "parchment", "parchment"},
      {[&] { hours->EnterMidnightTower(); }, "bell_tower_enter", "bell_tower_enter"},
      {[&] { hours->SmallRaven(); }, "small_raven", "small_raven"},
      {[&] { hours->Interaction(); }, "int_bre", "int_iso"},
      {[&] { brenna->InteractionPress(); }, "press", "press"},
      {[&] { brenna->InteractionRelease(); }, "release", "release"},
      {[&] { brenna->InteractionNeg(); }, "no", "no"},
      {[&] { aurix->PlaySound(); }, "bound", "bound"},
      {[&] { strike->ClockStrike(); }, "clock_strike", "clock_strike"},
      {[&] { iso->PlaySound(); }, "intro_drag_hand_iso", "intro_drag_hand_iso"},
      {[&] { iso->ClockStrike(); }, "intro_clock_strike", "intro_clock_strike"},
      {[&] { loop->TickingSound(); }, "bre_ticking_loop", "bre_ticking_loop"},
      {[&] { loop->TickingSoundStop(); }, "bre_ticking_loop_stop", "bre_ticking_loop_stop"},
  };
  // The same components serve both rounds and only the global sister changes, so a variant chosen
  // once on waking would fail in the second round.
  for (bool first : {true, false}) {
    SisterSet::SetBrenna(first);
    for (const Case& c : cases) {
      engine::Aurix::ClearCalls();
      c.call();
      EXPECT_EQ(PostedEvents(),
                Strings{std::string(first ? c.brennaEvent : c.isoldeEvent) + "@Obj"});
    }
  }
}

TEST_F(SoundTriggersTest, ChangeVolumeLevelsSendsTheSliderValueAsMasterVolume) {
  engine::GameObject* go = Make("Volume");
  auto* slider = go->AddComponent<engine::Slider>();
  slider->SetValue(0.25f);
  auto* levels = go->AddComponent<ChangeVolumeLevels>();
  levels->thisSlider = slider;
  // The argument has no effect: the value comes from the slider. Nothing follows the "@" in the
  // expected string because the parameter is sent without a named emitter.
  levels->SetVolume("ignored");
  EXPECT_EQ(levels->masterVolume, 0.25f);
  EXPECT_EQ(Posted(), Strings{"rtpc MasterVolume=0.25@"});
}

}  // namespace
}  // namespace game
