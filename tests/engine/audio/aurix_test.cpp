/*
 * Checks the sound interface: banks, events, states, switches, parameters and the recorder of
 * calls. Most tests load a small bank from text, make calls on an emitter and step frames, because
 * playing time advances and end reports arrive in a pump that runs late in the frame. The
 * fixture's Post wraps an event post so that its end report lands in a shared list, with the frame
 * and the emitter's condition at that moment. Failed calls return codes or a playing id of 0, and
 * the recorder keeps the reason.
 */
#include "engine/audio/aurix.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/core/trace.h"
#include "tests/support/counting_allocator.h"
#include "tests/support/engine_test.h"
#include "tests/support/recorder_rounds.h"

namespace {

using namespace engine;

// The three events cover the cases of length: click lasts eight frames of 1/32 s, hum_start loops
// until stopped, and blip is over as soon as the pump looks at it.
constexpr const char* kBank = R"({
  "bank": "test_bank",
  "events": {"click": {"duration": 0.25}, "hum_start": {"duration": 0, "loop": true},
             "blip": {"duration": 0}},
  "states": {"location": ["forest", "house"]},
  "switches": {"surface": ["wood", "metal"]},
  "triggers": ["fanfare"],
  "parameters": {"percentage": 0.5}
})";

struct Ended {
  int cookie;
  int frame;
  std::string event;
  bool emitterAlive;
  // Taken from the report and not from the object, so it can be checked after the emitter is
  // destroyed.
  std::string emitterName;
  int lateUpdateFrame;  // the last frame whose LateUpdate had run when the report came
};

// Notes the frame of its latest LateUpdate, to place the audio pump in the frame.
class LateProbe : public Component {
 public:
  int lastLate = -1;
  void LateUpdate() override { lastLate = Time::frameCount(); }
};

class AurixTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    emitter = Make("Emitter");
    late = Make("Probe")->AddComponent<LateProbe>();
  }
  void LoadTestBank() {
    AurixId id = 0;
    ASSERT_EQ(Aurix::LoadBankFromText("test_bank", kBank, id), AurixResult::Success);
  }
  // Posts with an end callback that copies what it sees into the list at once. The cookie travels
  // as std::any and has to be read back as the type it was given, here int.
  AurixPlayingId Post(std::string_view name, GameObject* on, int cookie) {
    return Aurix::PostEvent(
        name, on, AurixCallbackFlags::EndOfEvent,
        [this](const std::any& c, AurixCallbackType type, const AurixEventInfo& info) {
          EXPECT_EQ(type, AurixCallbackType::EndOfEvent);
          ended.push_back({std::any_cast<int>(c), Time::frameCount(), info.eventName,
                           static_cast<bool>(info.emitter), info.emitterName, late->lastLate});
        },
        cookie);
  }

  GameObject* emitter = nullptr;
  LateProbe* late = nullptr;
  std::vector<Ended> ended;
};

TEST_F(AurixTest, IdsAreTheHashOfTheLowerCasedName) {
  // Literal values pin the hash at compile time: a changed algorithm stops the build before it can
  // alter ids.
  static_assert(AurixHash("") == 2166136261u);
  static_assert(AurixHash("a") == 0xE40C292Cu);
  static_assert(AurixHash("MC_Solved") == AurixHash("mc_solved"));
  EXPECT_EQ(Aurix::GetIDFromString("house"), AurixHash("HOUSE"));
}

TEST_F(AurixTest, TheEndComesInTheAudioPumpAfterItsDurationWithTheCookie) {
  LoadTestBank();
  StepFrames(1);
  const int postFrame = Time::frameCount();
  AurixPlayingId id = Post("click", emitter, 42);
  EXPECT_NE(id, 0u);
  EXPECT_TRUE(Aurix::Test::IsPlaying(id));
  // Seven frames are 0.21875 s, one short of the click's length.
  StepFrames(7);
  EXPECT_TRUE(ended.empty()) << "0.25 s is eight frames of 1/32 s";
  StepFrames(1);
  ASSERT_EQ(ended.size(), 1u);
  EXPECT_EQ(ended[0].cookie, 42);
  EXPECT_EQ(ended[0].event, "click");
  EXPECT_EQ(ended[0].frame, postFrame + 8);
  // If the pump ran before LateUpdate, the probe would still hold the previous frame's number
  // here.
  EXPECT_EQ(ended[0].lateUpdateFrame, ended[0].frame) << "late in the frame, after LateUpdate";
  EXPECT_FALSE(Aurix::Test::IsPlaying(id));
  // Further frames show that the end is reported once and then forgotten.
  StepFrames(10);
  EXPECT_EQ(ended.size(), 1u);
}

TEST_F(AurixTest, AnEndIsNeverReportedInsideThePostCall) {
  LoadTestBank();
  // Even with no duration the report waits for the next pump, so a caller has its playing id
  // before the callback can run.
  Post("blip", emitter, 1);
  EXPECT_TRUE(ended.empty());
  StepFrames(1);
  ASSERT_EQ(ended.size(), 1u);
}

TEST_F(AurixTest, ADestroyedEmittersEventsEndAndStillReport) {
  LoadTestBank();
  Post("hum_start", emitter, 7);
  // Destruction is deferred to the end of the frame, after that frame's pump, so the end is
  // noticed one frame later.
  Destroy(emitter);
  StepFrames(1);  // destroyed at the end of this frame
  EXPECT_TRUE(ended.empty());
  StepFrames(1);
  ASSERT_EQ(ended.size(), 1u);
  EXPECT_EQ(ended[0].cookie, 7);
  // The reference to the emitter is already empty in the report, while its name is still there.
  EXPECT_FALSE(ended[0].emitterAlive);
  EXPECT_EQ(ended[0].emitterName, "Emitter");
}

TEST_F(AurixTest, LoopsPlayUntilStoppedAndStopsReportTheirEnds) {
  LoadTestBank();
  GameObject* other = Make("Other");
  Post("hum_start", emitter, 1);
  Post("hum_start", other, 2);
  StepSeconds(10);
  EXPECT_TRUE(ended.empty());
  EXPECT_EQ(Aurix::Test::PlayingCount(emitter), 1);

  // Stopping by emitter ends that object's sounds and leaves the same event on the other object
  // playing.
  EXPECT_EQ(Aurix::StopAll(emitter), AurixResult::Success);
  EXPECT_TRUE(ended.empty()) << "reported in the pump";
  StepFrames(1);
  ASSERT_EQ(ended.size(), 1u);
  EXPECT_EQ(ended[0].cookie, 1);

  // Without an emitter the call stops whatever is left, here the hum on the other object.
  Aurix::StopAll();
  StepFrames(1);
  ASSERT_EQ(ended.size(), 2u);
  EXPECT_EQ(ended[1].cookie, 2);
  EXPECT_EQ(Aurix::Test::PlayingCount(), 0);
}

TEST_F(AurixTest, TestsCanEndEventsOrForceDurations) {
  LoadTestBank();
  AurixPlayingId hum = Post("hum_start", emitter, 1);
  EXPECT_TRUE(Aurix::Test::EndEvent(hum));
  // The event is already over, so a second request returns false and adds no second report.
  EXPECT_FALSE(Aurix::Test::EndEvent(hum));
  StepFrames(1);
  EXPECT_EQ(ended.size(), 1u);

  // A click would need eight frames; forced to 0 it ends in the next pump.
  Aurix::Test::SetAllDurations(0.0f);
  Post("click", emitter, 2);
  Post("hum_start", emitter, 3);  // loops are left alone
  StepFrames(1);
  ASSERT_EQ(ended.size(), 2u);
  EXPECT_EQ(ended[1].cookie, 2);
  // The running loop keeps playing even when its own duration is set to 0 by name.
  Aurix::Test::SetDuration("hum_start", 0);
  StepFrames(1);
  EXPECT_EQ(ended.size(), 2u) << "a loop never ends by itself";
}

TEST_F(AurixTest, FailuresAreResultCodesAndRecorded) {
  EXPECT_EQ(Aurix::PostEvent("click", emitter), 0u);
  // The post's return value says just that it failed, so the reason is read from the recorder. The
  // bank is loaded after this check on purpose.
  EXPECT_EQ(Aurix::LastCall(AurixOp::PostEvent)->result, AurixResult::BankNotLoaded);
  LoadTestBank();
  struct Case {
    const char* name;
    GameObject* on;
    AurixResult result;
  };
  // An unknown name is a lookup failure, while an empty name or a null emitter counts as a bad
  // argument.
  for (Case c : {Case{"no_such_event", emitter, AurixResult::IDNotFound},
                 Case{"", emitter, AurixResult::InvalidParameter},
                 Case{"click", nullptr, AurixResult::InvalidParameter}}) {
    EXPECT_EQ(Aurix::PostEvent(c.name, c.on), 0u) << c.name;
    EXPECT_EQ(Aurix::LastCall(AurixOp::PostEvent)->result, c.result) << c.name;
  }
  EXPECT_EQ(LogCount("no event named 'no_such_event'"), 1u);
  Aurix::PostEvent("no_such_event", emitter);
  EXPECT_EQ(LogCount("no event named 'no_such_event'"), 1u) << "warned once";
  EXPECT_EQ(Aurix::PostTrigger("fanfare", emitter), AurixResult::Success);
  EXPECT_EQ(Aurix::PostTrigger("nope", emitter), AurixResult::IDNotFound);
  EXPECT_STREQ(ToString(AurixResult::BankNotLoaded), "BankNotLoaded");
}

TEST_F(AurixTest, StatesAndSwitchesKeepKnownValuesOnly) {
  LoadTestBank();
  // The 99 is overwritten with 0, which shows that a known group without a set value reports 0 and
  // does not leave the output alone.
  AurixId id = 99;
  EXPECT_EQ(Aurix::GetState("location", id), AurixResult::Success);
  EXPECT_EQ(id, 0u);
  EXPECT_EQ(Aurix::SetState("location", "house"), AurixResult::Success);
  EXPECT_EQ(Aurix::SetState("location", ""), AurixResult::IDNotFound);
  EXPECT_EQ(Aurix::SetState("weather", "rain"), AurixResult::IDNotFound);
  Aurix::GetState("location", id);
  // The two refused calls before this did not disturb the value set earlier.
  EXPECT_EQ(id, AurixHash("house"));
  EXPECT_EQ(Aurix::LastCall(AurixOp::SetState, "location")->value, "") << "passed on as given";

  GameObject* other = Make("Other");
  EXPECT_EQ(Aurix::SetSwitch("surface", "metal", emitter), AurixResult::Success);
  EXPECT_EQ(Aurix::SetSwitch("surface", "glass", emitter), AurixResult::IDNotFound);
  EXPECT_EQ(Aurix::GetSwitch("surface", emitter, id), AurixResult::Success);
  EXPECT_EQ(id, AurixHash("metal"));
  Aurix::GetSwitch("surface", other, id);
  // The other object was never given a surface, so it reads 0 even though the first one holds
  // metal.
  EXPECT_EQ(id, 0u) << "switches are per emitter";
}

TEST_F(AurixTest, ParametersFallBackFromTheEmitterToGlobalToTheDefault) {
  LoadTestBank();
  GameObject* other = Make("Other");
  auto read = [&](GameObject* on, AurixRtpcKind asked, AurixRtpcKind& got) {
    float v = -1;
    // The kind works both ways: it goes in as the scope asked for and comes back as the scope
    // where a value was found.
    int kind = static_cast<int>(asked);
    EXPECT_EQ(Aurix::GetRTPCValue("percentage", on, v, kind), AurixResult::Success);
    got = static_cast<AurixRtpcKind>(kind);
    return v;
  };
  AurixRtpcKind got;
  // Nothing has been set yet, so the search runs through to the bank's default of 0.5.
  EXPECT_FLOAT_EQ(read(emitter, AurixRtpcKind::GameObject, got), 0.5f);
  EXPECT_EQ(got, AurixRtpcKind::Default);
  Aurix::SetRTPCValue("percentage", 0.75f);
  Aurix::SetRTPCValue("percentage", 0.25f, emitter);
  struct Case {
    GameObject* on;
    AurixRtpcKind asked;
    float value;
    AurixRtpcKind kind;
  };
  // The emitter finds its own 0.25; the other object has none and gets the global 0.75. Asking for
  // the global or default scope passes over the emitter's own value.
  for (Case c : {Case{emitter, AurixRtpcKind::GameObject, 0.25f, AurixRtpcKind::GameObject},
                 Case{other, AurixRtpcKind::GameObject, 0.75f, AurixRtpcKind::Global},
                 Case{emitter, AurixRtpcKind::Global, 0.75f, AurixRtpcKind::Global},
                 Case{emitter, AurixRtpcKind::Default, 0.5f, AurixRtpcKind::Default}}) {
    EXPECT_FLOAT_EQ(read(c.on, c.asked, got), c.value);
    EXPECT_EQ(got, c.kind);
  }
  Aurix::ResetRTPCValue("percentage", emitter);
  // After the reset the emitter has no value of its own and reads the global one again.
  EXPECT_FLOAT_EQ(read(emitter, AurixRtpcKind::GameObject, got), 0.75f);
  EXPECT_EQ(Aurix::SetRTPCValue("nonsense", 1), AurixResult::IDNotFound);
}

TEST_F(AurixTest, SuspensionHoldsTimeAndTermEndsService) {
  LoadTestBank();
  Post("click", emitter, 1);
  // Four of the click's eight frames are used up here, and the suspended second must not use up
  // the rest.
  StepFrames(4);
  Aurix::Suspend();
  EXPECT_TRUE(Aurix::isSuspended());
  StepSeconds(1);
  EXPECT_TRUE(ended.empty());
  Aurix::WakeupFromSuspend();
  StepFrames(3);
  EXPECT_TRUE(ended.empty());
  StepFrames(1);
  EXPECT_EQ(ended.size(), 1u) << "the remaining four frames after waking";

  EXPECT_EQ(Aurix::Term(), AurixResult::Success);
  // After Term a post returns 0, and calls with a result code say NotInitialized even for names
  // the bank held.
  EXPECT_EQ(Aurix::PostEvent("click", emitter), 0u);
  EXPECT_EQ(Aurix::SetState("location", "house"), AurixResult::NotInitialized);
}

TEST_F(AurixTest, TheRecorderKeepsEveryCallWithItsEmitterFrameAndTime) {
  LoadTestBank();
  StepFrames(2);
  // Drops what was recorded during the setup, so the indices below start at this test's own calls.
  Aurix::ClearCalls();
  AurixPlayingId id = Aurix::PostEvent("click", emitter);
  Aurix::SetRTPCValue("percentage", 0.3f, emitter);
  Aurix::SetState("location", "forest");
  const auto& calls = Aurix::calls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].op, AurixOp::PostEvent);
  EXPECT_EQ(calls[0].name, "click");
  EXPECT_EQ(calls[0].playingId, id);
  EXPECT_EQ(calls[0].emitterId, emitter->GetInstanceID());
  EXPECT_EQ(calls[0].emitterName, "Emitter");
  EXPECT_EQ(calls[0].frame, 2);
  // Two frames of 1/32 s had passed when the call was made.
  EXPECT_DOUBLE_EQ(calls[0].time, 2.0 / 32);
  EXPECT_FLOAT_EQ(calls[1].number, 0.3f);
  EXPECT_EQ(calls[2].value, "forest");
  // A state belongs to no object, so the recorded emitter id is 0.
  EXPECT_EQ(calls[2].emitterId, 0);
  EXPECT_LT(calls[0].sequence, calls[2].sequence);
  EXPECT_EQ(Aurix::CountCalls(AurixOp::PostEvent, "click"), 1u);
}

TEST_F(AurixTest, PostsStatesSwitchesGlobalParametersAndStopsGoToTheTrace) {
  LoadTestBank();
  std::vector<std::string> lines;
  Trace::SetSink([&](std::string_view kind, const nlohmann::json& j) {
    lines.push_back(std::string(kind) + " " + j.dump());
  });
  AurixPlayingId id = Aurix::PostEvent("click", emitter);
  Aurix::SetState("location", "house");
  Aurix::SetSwitch("surface", "wood", emitter);
  Aurix::SetRTPCValue("percentage", 1.0f);
  Aurix::SetRTPCValue("percentage", 0.5f, emitter);  // per object: not traced
  Aurix::StopAll();
  // The sink refers to a local list, so it is removed before that list goes out of scope.
  Trace::SetSink({});
  const std::string e = std::to_string(emitter->GetInstanceID());
  // The JSON library sorts object keys by name, so the text of a line does not depend on the order
  // in which its fields were written.
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "event {\"emitter\":\"Emitter\",\"emitterId\":" + e +
                           ",\"name\":\"click\",\"playingId\":" + std::to_string(id) + "}",
                       "state {\"group\":\"location\",\"value\":\"house\"}",
                       "switch {\"emitter\":\"Emitter\",\"emitterId\":" + e +
                           ",\"group\":\"surface\",\"value\":\"wood\"}",
                       "rtpc {\"name\":\"percentage\",\"value\":1.0}", "stop {\"emitter\":null}"}));
}

TEST_F(AurixTest, AMalformedBankKeepsItsGoodEntriesAndNamesTheBadOnes) {
  AurixId id = 0;
  // The faults are a negative duration, a number where an event object belongs, a number among
  // state names and text as a parameter value. Each is named by its path, and the load still
  // succeeds.
  const char* damaged = R"({"events": {"good": {"duration": 1}, "bad": {"duration": -3},
                            "worse": 5}, "states": {"g": ["ok", 7]}, "parameters": {"p": "x"}})";
  EXPECT_EQ(Aurix::LoadBankFromText("damaged", damaged, id), AurixResult::Success);
  EXPECT_TRUE(LogContains("events/bad"));
  EXPECT_TRUE(LogContains("events/worse"));
  EXPECT_TRUE(LogContains("states/g[1]"));
  EXPECT_TRUE(LogContains("parameters/p"));
  EXPECT_NE(Aurix::PostEvent("good", emitter), 0u);
  // The bad entry is left out of the bank, so posting it fails like an unknown name.
  EXPECT_EQ(Aurix::PostEvent("bad", emitter), 0u);
  EXPECT_EQ(Aurix::SetState("g", "ok"), AurixResult::Success);

  EXPECT_EQ(Aurix::LoadBankFromText("broken", "{\"events\": {", id), AurixResult::InvalidFile);
  EXPECT_TRUE(LogContains("broken: not JSON (at byte"));
  // Thousands of open brackets have to end in an error code and not exhaust the stack.
  EXPECT_EQ(Aurix::LoadBankFromText("deep", std::string(5000, '['), id), AurixResult::InvalidFile);
  // A name with a path in it is refused as an argument, while a plain name without a file gives
  // FileNotFound.
  EXPECT_EQ(Aurix::LoadBank("../aurix_bank", -1, id), AurixResult::InvalidParameter);
  EXPECT_EQ(Aurix::LoadBank("no_such_bank", -1, id), AurixResult::FileNotFound);
}

// Names longer than a short string keeps in place: a copy of any would take the heap.
TEST_F(AurixTest, WarmCallsAndTheirEndReportsAllocateNothingFullRecorderOrNot) {
  AurixId id = 0;
  ASSERT_EQ(Aurix::LoadBankFromText("long_names", R"({
    "bank": "long_names",
    "events": {"an_event_named_past_the_short_size": {"duration": 0}},
    "states": {"a_state_group_named_long": ["a_state_value_named_long"]},
    "switches": {"a_switch_group_named_long": ["a_switch_value_named_long"]},
    "parameters": {"a_parameter_named_long": 0}
  })",
                                    id),
            AurixResult::Success);
  GameObject* on = Make("An emitter named past the short size");
  // Plain counters, because collecting the reports in a vector would itself use the heap that is
  // being measured.
  struct Reports {
    int count = 0;
    int wrong = 0;
  } reports;
  // One round: each kind of recorded call once, and the next frame's end report.
  auto round = [&] {
    Aurix::PostEvent(
        "an_event_named_past_the_short_size", on, AurixCallbackFlags::EndOfEvent,
        [&reports](const std::any& cookie, AurixCallbackType, const AurixEventInfo& info) {
          ++reports.count;
          reports.wrong += std::any_cast<int>(cookie) != 7 ||
                           info.eventName != "an_event_named_past_the_short_size" ||
                           info.emitterName != "An emitter named past the short size";
        },
        7);
    // A failing post is part of the round, since it is recorded too and its warning has already
    // been given.
    Aurix::PostEvent("no_event_has_this_long_name", on);
    Aurix::SetState("a_state_group_named_long", "a_state_value_named_long");
    Aurix::SetSwitch("a_switch_group_named_long", "a_switch_value_named_long", on);
    Aurix::SetRTPCValue("a_parameter_named_long", 0.5f);
    // The pump in this frame delivers the end of the event posted above, which adds the sixth
    // record of the round.
    StepFrames(1);
  };
  round();  // the names' first sight, and the one warning
  // A round makes six records: two posts, a state, a switch, a parameter and an end. There has to
  // be room for one more round, or the filling phase would measure a full recorder.
  ASSERT_LT(Aurix::calls().size() + 6, Aurix::kRecordCapacity);
  const test::RecorderRoundAllocations a = test::AllocationsWhileRecorderFillsAndWhenFull(round);
  EXPECT_EQ(a.filling, 0u) << "while the recorder fills";
  EXPECT_EQ(a.full, 0u) << "once the recorder drops its oldest";
  // Guards against a measurement that passes because hardly any reports were delivered.
  EXPECT_GT(reports.count, 1000);
  EXPECT_EQ(reports.wrong, 0);
  EXPECT_EQ(LogCount("no event named 'no_event_has_this_long_name'"), 1u);
  const AurixCall* end = Aurix::LastCall(AurixOp::EventEnd);
  ASSERT_NE(end, nullptr);
  // The newest record still holds its long names whole after the recorder has dropped older ones.
  EXPECT_EQ(end->name, "an_event_named_past_the_short_size");
  EXPECT_EQ(end->emitterName, "An emitter named past the short size");
  EXPECT_EQ(Aurix::LastCall(AurixOp::SetSwitch)->value, "a_switch_value_named_long");
}

}  // namespace
