#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/aurix.h"
#include "engine/core/ref.h"
#include "framework/sound/audio_manager.h"
#include "tests/support/counting_allocator.h"
#include "tests/support/engine_test.h"
#include "tests/support/recorder_rounds.h"

namespace game {
namespace {

using engine::Aurix;
using engine::AurixOp;

// Both names and the emitter's are longer than a short string keeps in place, so a
// copy of any of them would take the heap.
constexpr std::string_view kTrainMove = "_01trainstation_train_move_machine";
constexpr std::string_view kTrainReset = "_01trainstation_train_reset";

class AudioManagerPostTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    audio = AudioManager::Instance();
    Aurix::Test::SetAllDurations(0.0f);  // every event ends at the next audio pump
  }

  AudioManager* audio = nullptr;
};

TEST_F(AudioManagerPostTest, AWarmPostItsEndAndItsCallbacksAllocateNothingFullRecorderOrNot) {
  engine::GameObject* button = Make("Ticket booth arrow, right");
  // What the subscribers were told, each checked at once against the post it answers
  // (posts alternate between the two names, and so do their ends).
  struct Tally {
    std::size_t count = 0;
    std::size_t wrong = 0;
    void Check(std::string_view name, engine::GameObject* emitter, engine::GameObject* button) {
      wrong += name != (count++ % 2 == 0 ? kTrainMove : kTrainReset) || emitter != button;
    }
  } told, finished;
  audio->onTriggerEvent.Add(EventKey(&told),
                            [&](const std::string& name, engine::GameObject* emitter) {
                              told.Check(name, emitter, button);
                            });
  audio->onEventFinished.Add(EventKey(&finished),
                             [&](const std::string& name, engine::Ref<engine::GameObject> emitter) {
                               finished.Check(name, emitter.get(), button);
                             });
  // One round: two posts and, in the next frame's pump, their two ends: four records.
  auto round = [&] {
    audio->TriggerEvent(kTrainMove, button);
    audio->TriggerEvent(kTrainReset, button);
    StepFrames(1);
  };
  round();  // the names' first sight
  ASSERT_LT(Aurix::calls().size() + 4, Aurix::kRecordCapacity) << "the recorder still filling";
  const test::RecorderRoundAllocations a = test::AllocationsWhileRecorderFillsAndWhenFull(round);
  EXPECT_EQ(a.filling, 0u) << "while the recorder fills";
  EXPECT_EQ(a.full, 0u) << "once the recorder drops its oldest";

  // And callers saw every post and every end, each with its own name and emitter.
  EXPECT_GT(told.count, Aurix::kRecordCapacity / 4);
  EXPECT_EQ(finished.count, told.count);
  EXPECT_EQ(told.wrong, 0u);
  EXPECT_EQ(finished.wrong, 0u);
  const auto& calls = Aurix::calls();
  const engine::AurixCall& lastEnd = calls[calls.size() - 1];
  EXPECT_EQ(lastEnd.op, AurixOp::EventEnd);
  EXPECT_EQ(lastEnd.name, kTrainReset);
  EXPECT_EQ(lastEnd.emitterName, "Ticket booth arrow, right");
  EXPECT_EQ(lastEnd.playingId, calls[calls.size() - 3].playingId);
}

// Cookies are pooled and reused: each end still carries its own post's name, spelt as
// posted, and emitter, also for a post made inside an end report and for an emitter
// destroyed before its event ended.
TEST_F(AudioManagerPostTest, EachEndCarriesItsOwnPostsNameAsPostedAndItsEmitter) {
  engine::GameObject* door = Make("Door");
  engine::GameObject* raven = Make("Raven");
  Aurix::Test::SetDuration("clock_strike", 3 * kFrame);
  Aurix::Test::SetDuration("small_raven", 4 * kFrame);
  Aurix::Test::SetDuration("parchment", 0);
  std::vector<std::string> ends;
  audio->onEventFinished.Add(EventKey(&ends),
                             [&](const std::string& name, engine::Ref<engine::GameObject> emitter) {
                               ends.push_back(name + "@" + (emitter ? emitter->name() : "dead"));
                               if (name == "parchment" && emitter.get() == door)
                                 audio->TriggerEvent("parchment", raven);
                             });
  audio->TriggerEvent("Clock_Strike", door);
  audio->TriggerEvent("small_raven", raven);
  audio->TriggerEvent("parchment", door);
  Aurix::ClearCalls();

  StepFrames(1);
  EXPECT_EQ(ends, (std::vector<std::string>{"parchment@Door"}));
  engine::Destroy(raven);  // gone at the end of the next frame
  StepFrames(1);
  EXPECT_EQ(ends, (std::vector<std::string>{"parchment@Door", "parchment@Raven"}));
  StepFrames(1);
  EXPECT_EQ(ends, (std::vector<std::string>{"parchment@Door", "parchment@Raven",
                                            "Clock_Strike@Door", "small_raven@dead"}));
  StepFrames(5);
  EXPECT_EQ(ends.size(), 4u);

  // The recorder names an end by the bank's spelling, as the middleware reports it.
  std::vector<std::string> recorded;
  for (const engine::AurixCall& c : Aurix::calls()) {
    recorded.push_back(std::string(engine::ToString(c.op)) + " " + c.name + "@" + c.emitterName);
  }
  EXPECT_EQ(recorded,
            (std::vector<std::string>{"EventEnd parchment@Door", "PostEvent parchment@Raven",
                                      "EventEnd parchment@Raven", "EventEnd clock_strike@Door",
                                      "EventEnd small_raven@Raven"}));
}

}  // namespace
}  // namespace game
