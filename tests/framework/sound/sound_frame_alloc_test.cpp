#include <gtest/gtest.h>

#include "engine/audio/aurix.h"
#include "engine/core/transform.h"
#include "framework/clock/clock.h"
#include "framework/clock/clock_displays.h"
#include "framework/core/sister_set.h"
#include "framework/sound/audio_manager.h"
#include "framework/sound/hour_gong.h"
#include "framework/sound/sound_wheel.h"
#include "tests/support/counting_allocator.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

// Turns its clock a little every frame.
class Turn final : public engine::Component {
 public:
  engine::Ref<Clock> clock;
  float degreesPerFrame = 0;
  void Update() override { clock->AddToMinuteAngle(degreesPerFrame); }
};

class SoundFrameAllocTest : public test::EngineTest {};

// The clocks, wheels, hands and gong do their per-frame work without the heap, their
// sound posts included once each name has been seen.
TEST_F(SoundFrameAllocTest, TurningClocksAllocateNothingBetweenNotches) {
  SisterSet::SetBrenna(true);
  AudioManager::Instance();
  Clock* hub = nullptr;
  for (int i = 0; i < 11; ++i) {
    engine::GameObject* go = Make("Wheel");
    auto* wheel = go->AddComponent<SoundWheel>();
    wheel->division = 60;
    wheel->triggerAngle = 6;
    wheel->brennaSound = "pb_evnelope_turn";
    hub = go->AddComponent<Clock>();
    hub->minuteAngle = 1;
    auto* turn = go->AddComponent<Turn>();
    turn->clock = hub;
    turn->degreesPerFrame = 0.001f * static_cast<float>(i + 1);  // never reaches a notch
  }
  auto* handles = Make("Hands")->AddComponent<ClockHandles>();
  handles->clock = hub;
  handles->hourHandle.transform = Make("Hour")->transform();
  handles->minuteHandle.transform = Make("Minute")->transform();
  handles->minuteHandle.divisions = 60;
  Make("Gong")->AddComponent<HourGong>()->clock = hub;
  StepFrames(10);
  engine::Aurix::ClearCalls();

  test::AllocationScope scope;
  StepFrames(100);
  EXPECT_EQ(scope.count(), 0u);
  EXPECT_TRUE(engine::Aurix::calls().empty());
}

// The bank's event names are interned when it loads: an event's first post (a new tap,
// a new room) costs the heap nothing once its emitter has posted before.
TEST_F(SoundFrameAllocTest, AnEventsFirstPostAllocatesNothing) {
  AudioManager& audio = *AudioManager::Instance();
  engine::Aurix::Test::SetAllDurations(0.0f);
  engine::GameObject* emitter = Make("Barrel");
  for (int i = 0; i < 2; ++i) {
    audio.TriggerEvent("_01basement_barrel_break", emitter);
    StepFrames(2);
  }
  test::AllocationScope scope;
  audio.TriggerEvent("_01basement_barrel_cork", emitter);
  StepFrames(2);
  audio.TriggerEvent("_01basement_bell_1", emitter);
  EXPECT_EQ(scope.count(), 0u);
  EXPECT_EQ(engine::Aurix::CountCalls(engine::AurixOp::PostEvent, "_01basement_bell_1"), 1u);
  engine::Aurix::Test::SetAllDurations(std::nullopt);
}

}  // namespace
}  // namespace game
