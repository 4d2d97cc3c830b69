/*
 * Runs AudioManager against the middleware's call recorder and compares the calls, in order, as
 * lines of text. Most tests begin with Service, which brings the manager up, makes events end at
 * the next audio pump and empties the record. A post is recorded at once, but its end and the
 * onEventFinished callback come only when a frame is stepped. Stored volumes and the static debug
 * switches are set by the tests that need them.
 */
#include "framework/sound/audio_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/aurix.h"
#include "engine/platform/player_prefs.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using engine::Aurix;
using engine::AurixOp;

class AudioManagerTest : public test::EngineTest {
 protected:
  // Every recorded middleware call as "Op name value number @emitter".
  std::vector<std::string> Calls() const {
    std::vector<std::string> out;
    for (const engine::AurixCall& c : Aurix::calls()) {
      // The space after the operation is written even when the name is empty, hence "Suspend " and
      // "StopAll " in the expected lists. Value and emitter appear only when present, so a state
      // set to an empty value reads "SetState location".
      std::string line = std::string(engine::ToString(c.op)) + " " + c.name;
      if (!c.value.empty()) line += "=" + c.value;
      // The number is shown for SetRTPC alone; a GetRTPC line names the parameter and emitter
      // without the value read.
      if (c.op == AurixOp::SetRTPC) line += " " + fmt::format("{}", c.number);
      if (!c.emitterName.empty()) line += " @" + c.emitterName;
      out.push_back(line);
    }
    return out;
  }
  // Every event ends at the next audio pump unless a test says otherwise.
  AudioManager* Service() {
    AudioManager* audio = AudioManager::Instance();
    Aurix::Test::SetAllDurations(0.0f);
    // Comes last, because creating the manager records a bank load and two volume calls.
    Aurix::ClearCalls();
    return audio;
  }
};

TEST_F(AudioManagerTest, ANewInstanceLoadsTheBankAndAppliesTheStoredVolumesClamped) {
  struct Case {
    const char* name;
    // Run before the component is added, since the manager reads the stored volumes as it comes
    // up.
    std::function<void()> store;
    float sfx;
    float music;
  };
  // Volumes are held to 0 to 1: 1.7 becomes 1 and -0.2 becomes 0. In the last row the music key
  // holds the integer 0; reading it as a number would give silence, so the expected 1 shows that
  // the default was used.
  const Case cases[] = {
      {"nothing stored", [] {}, 1.0f, 1.0f},
      {"out of range",
       [] {
         engine::PlayerPrefs::SetFloat("mixer_volume_sfx", 1.7f);
         engine::PlayerPrefs::SetFloat("mixer_volume_music", -0.2f);
       },
       1.0f, 0.0f},
      {"in range",
       [] {
         engine::PlayerPrefs::SetFloat("mixer_volume_sfx", 0.25f);
         engine::PlayerPrefs::SetFloat("mixer_volume_music", 0.5f);
       },
       0.25f, 0.5f},
      {"wrong type reads the default",
       [] {
         engine::PlayerPrefs::SetString("mixer_volume_sfx", "loud");
         engine::PlayerPrefs::SetInt("mixer_volume_music", 0);
       },
       1.0f, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::PlayerPrefs::DeleteAll();
    c.store();
    Aurix::ClearCalls();
    // Each row needs a new manager, so the component is added to an object of its own instead of
    // asking for the shared instance.
    engine::GameObject* go = Make("Audio");
    AudioManager* audio = go->AddComponent<AudioManager>();
    EXPECT_EQ(audio->sfxVolume(), c.sfx);
    EXPECT_EQ(audio->musicVolume(), c.music);
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{"LoadBank aurix_bank",
                                        "SetRTPC rtpc_sfx_vol " + fmt::format("{}", c.sfx),
                                        "SetRTPC rtpc_music_vol " + fmt::format("{}", c.music)}));
    // The fallback of -1 lies outside the volume range, so a match proves that the key now holds a
    // float, even where nothing or another type was stored before.
    EXPECT_EQ(engine::PlayerPrefs::GetFloat("mixer_volume_sfx", -1), c.sfx) << "written back";
    EXPECT_EQ(engine::PlayerPrefs::GetFloat("mixer_volume_music", -1), c.music);
    // Removed at once and not at the end of a frame, so the managers of two rows are never alive
    // together.
    engine::DestroyImmediate(go);
  }
}

TEST_F(AudioManagerTest, TriggerEventPostsOnTheEmitterThenTellsSubscribers) {
  AudioManager* audio = Service();
  engine::GameObject* door = Make("Door");
  std::vector<std::string> told;
  audio->onTriggerEvent.Add(EventKey(this),
                            [&](const std::string& name, engine::GameObject* emitter) {
                              told.push_back(name + "@" + emitter->name());
                            });

  audio->TriggerEvent("door_wood_locked", door);
  // Leaving the emitter out posts on the manager's own object. Passing nullptr explicitly, as two
  // lines further down, posts nothing and tells no subscriber; an empty name is dropped in the
  // same way.
  audio->TriggerEvent("clock_strike");
  audio->TriggerEvent("", door);
  audio->TriggerEvent("clock_strike", nullptr);
  engine::GameObject* gone = Make("Gone");
  // The reference notices the destruction, so get() yields null later, where the raw pointer would
  // dangle.
  engine::Ref<engine::GameObject> goneRef(gone);
  engine::Destroy(gone);
  // This frame does two things: it completes the destruction, and its pump ends the two accepted
  // posts, which is where the EventEnd lines come from.
  StepFrames(1);
  audio->TriggerEvent("clock_strike", goneRef.get());

  EXPECT_EQ(Calls(), (std::vector<std::string>{"PostEvent door_wood_locked @Door",
                                               "PostEvent clock_strike @(singleton) AudioManager",
                                               "EventEnd door_wood_locked @Door",
                                               "EventEnd clock_strike @(singleton) AudioManager"}));
  EXPECT_EQ(told, (std::vector<std::string>{"door_wood_locked@Door",
                                            "clock_strike@(singleton) AudioManager"}));
}

TEST_F(AudioManagerTest, TheEventEndReachesOnEventFinishedEvenAfterTheEmitterDied) {
  AudioManager* audio = Service();
  engine::GameObject* raven = Make("Raven");
  std::vector<std::string> finished;
  // The subscriber receives a reference, not a raw pointer, because the emitter may be gone by the
  // time its event ends. It has to test it before asking for the name.
  audio->onEventFinished.Add(
      EventKey(this), [&](const std::string& name, engine::Ref<engine::GameObject> emitter) {
        finished.push_back(name + (emitter ? "@" + emitter->name() : "@dead"));
      });
  // Overrides the zero length set by Service for this event only, so the raven's sound is still
  // playing when parchment ends.
  Aurix::Test::SetDuration("small_raven", 1.0f);
  audio->TriggerEvent("small_raven", raven);
  audio->TriggerEvent("parchment", raven);
  StepFrames(1);
  EXPECT_EQ(finished, (std::vector<std::string>{"parchment@Raven"})) << "ends in the pump, late";
  engine::Destroy(raven);
  // The end arrives within two frames of the destruction, without stepping through the full
  // second, and it still carries the event's name.
  StepFrames(2);
  EXPECT_EQ(finished, (std::vector<std::string>{"parchment@Raven", "small_raven@dead"}));
}

TEST_F(AudioManagerTest, EachOperationIsIgnoredOnlyWhereItsRuleSays) {
  AudioManager* audio = Service();
  engine::GameObject* go = Make("Wheel");
  engine::AurixRtpcKind kind = engine::AurixRtpcKind::GameObject;

  // Everything down to the empty check must be turned away before it reaches the middleware: empty
  // names, and null objects where one is needed. The getters answer 0 in these cases.
  audio->PostTrigger("");
  audio->PostTrigger("my_trigger", nullptr);
  audio->SetSwitch("", "on", go);
  audio->SetSwitch("group", "", go);
  audio->SetSwitch("group", "on", nullptr);
  audio->SetGlobalRTPC("", 1);
  audio->SetRTPC("", 1, go);
  audio->SetRTPC("percentage", 1, nullptr);
  audio->ResetRTPC("", go);
  audio->ResetRTPC("percentage", nullptr);
  audio->SetState("", "forest");
  EXPECT_EQ(audio->GetSwitch("", go), 0u);
  EXPECT_EQ(audio->GetSwitch("group", nullptr), 0u);
  EXPECT_EQ(audio->GetRTPC("", go, kind), 0.0f);
  EXPECT_EQ(audio->GetRTPC("percentage", nullptr, kind), 0.0f);
  EXPECT_EQ(audio->GetState(""), 0u);
  EXPECT_TRUE(Aurix::calls().empty());

  // An empty value is passed on, unlike an empty state name, which was ignored above.
  audio->SetState("location", "");
  audio->SetState("location", "house");
  audio->SetRTPC("percentage", 0.75f, go);
  audio->SetGlobalRTPC("rtpc_options_vol_master", 0.5f);
  EXPECT_EQ(audio->GetRTPC("percentage", go, kind), 0.75f);
  EXPECT_EQ(kind, engine::AurixRtpcKind::GameObject);
  // The middleware answers with an id, so the name is hashed for the comparison. The later of the
  // two values is the one in force.
  EXPECT_EQ(audio->GetState("location"), engine::AurixHash("house"));
  // A null object is not ignored here: it is recorded as a StopAll without emitter, the same line
  // that the global stop gives. TerminateAurix adds no third line.
  audio->StopAllSoundsForGameObject(nullptr);
  audio->StopAllSoundsGlobally();
  audio->TerminateAurix();
  EXPECT_EQ(Calls(),
            (std::vector<std::string>{
                "SetState location", "SetState location=house", "SetRTPC percentage 0.75 @Wheel",
                "SetRTPC rtpc_options_vol_master 0.5", "GetRTPC percentage @Wheel",
                "GetState location", "StopAll ", "StopAll "}));
  EXPECT_TRUE(engine::Aurix::isInitialized()) << "terminate does nothing";
}

TEST_F(AudioManagerTest, LogsNeedTheMasterSwitchAndTheirOwn) {
  AudioManager* audio = Service();
  engine::GameObject* go = Make("Bell");
  // The switches are static even though they are written through the instance here. On their own
  // they print nothing while DEBUG_ENABLED is off.
  audio->DEBUG_EVENTS = audio->DEBUG_STATES = audio->DEBUG_RTPCS = true;
  audio->TriggerEvent("clock_strike", go);
  // Leaves the sound engine suspended until the first WakeupAurix below; posts made in between are
  // still logged.
  audio->SuspendAurix();
  EXPECT_TRUE(LogLines(engine::LogType::Log).empty()) << "DEBUG_ENABLED is off";

  AudioManager::DEBUG_ENABLED = true;
  AudioManager::DEBUG_EVENTS = AudioManager::DEBUG_STATES = AudioManager::DEBUG_RTPCS = true;
  AudioManager::DEBUG_SWITCHES = AudioManager::DEBUG_TRIGGERS = AudioManager::DEBUG_SOUNDBANKS =
      true;
  AudioManager::DEBUG_CALLBACKS = true;
  audio->LoadSoundbank();
  audio->TriggerEvent("clock_strike", go);
  audio->PostTrigger("my_trigger", go);
  audio->SetSwitch("group", "on", go);
  audio->SetGlobalRTPC("rtpc_sfx_vol", 0.5f);
  audio->SetRTPC("percentage", 1.0f, go);
  audio->SetState("location", "forest");
  audio->StopAllSoundsForGameObject(go);
  audio->StopAllSoundsGlobally();
  audio->WakeupAurix();
  audio->SuspendAurix();
  audio->WakeupAurix();
  // Posted after the last wakeup so that the next frame's pump ends it and the callback has
  // something to log.
  audio->TriggerEvent("parchment", go);
  StepFrames(1);

  std::vector<std::string> lines = LogLines(engine::LogType::Log);
  // A call that the middleware refuses is logged too, with its result: the trigger and the switch
  // group are unknown names and give IDNotFound.
  std::vector<std::string> expected = {
      "[AudioManager] LoadSoundbank()",
      "[AudioManager] Loaded Aurix bank aurix_bank with ID " +
          std::to_string(engine::AurixHash("aurix_bank")) + " - AURESULT: Success",
      "[AudioManager] TriggerEvent(clock_strike, Bell)",
      "[AudioManager] PostTrigger(my_trigger, Bell) - AURESULT: IDNotFound",
      "[AudioManager] SetSwitch(group, on, Bell) - AURESULT: IDNotFound",
      "[AudioManager] SetGlobalRTPC(rtpc_sfx_vol, 0.5) - AURESULT: Success",
      "[AudioManager] SetRTPC(percentage, 1, Bell) - AURESULT: Success",
      "[AudioManager] SetState(location, forest) - AURESULT: Success",
      "[AudioManager] StopAllSoundsForGameObject(Bell)",
      "[AudioManager] StopAllSoundsGlobally()",
      "[AudioManager] WakeupAurix() - AURESULT: Success",
      "[AudioManager] SuspendAurix() - AURESULT: Success",
      "[AudioManager] WakeupAurix() - AURESULT: Success",
      "[AudioManager] TriggerEvent(parchment, Bell)",
  };
  // Has to stop the test when there are too few lines, because the range built next would run past
  // the end. Only the beginning is compared; callback lines follow once the frame runs, and one of
  // them is looked up separately.
  ASSERT_GE(lines.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + expected.size()), expected);
  EXPECT_TRUE(
      LogContains("[AudioManager] HandleAurixCallback() - eventType: EndOfEvent, "
                  "eventName: parchment, soundEmitter: Bell"));
}

TEST_F(AudioManagerTest, FocusLossSuspendsAndFocusGainWakesTheSoundEngine) {
  Service();
  StepFrames(1);
  // The change takes effect inside SetFocus, with no frame stepped before the check.
  engine_->SetFocus(false);
  EXPECT_TRUE(Aurix::isSuspended());
  engine_->SetFocus(true);
  EXPECT_FALSE(Aurix::isSuspended());
  // A second round shows that the switch works repeatedly, with exactly one call for each change
  // of focus.
  engine_->SetFocus(false);
  engine_->SetFocus(true);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Suspend ", "Wakeup ", "Suspend ", "Wakeup "}));
}

}  // namespace
}  // namespace game
