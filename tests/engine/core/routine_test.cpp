/*
 * Checks how coroutine routines are started, resumed, nested and stopped, and that reusing them
 * costs no heap. Each routine runs on a host component and appends marks that carry the frame
 * number, so comparing marks checks both the order and the exact frame of every resumption. The
 * fixture creates a fresh host per test, and frame counting starts at 0. The last tests count
 * allocations instead of marks, after a warm-up that fills the records and frames to be reused.
 */
#include <gtest/gtest.h>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/core/routine_frame_pool.h"
#include "tests/support/counting_allocator.h"
#include "tests/support/engine_test.h"

namespace {

using namespace engine;

// Empty: it only gives the tests something to start routines on, disable, deactivate or destroy.
class Host : public Component {};

class RoutineTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    host = Make("Host")->AddComponent<Host>();
  }
  int Frame() const { return Time::frameCount(); }
  Host* host = nullptr;
  std::vector<std::string> marks;
};

// Marks, then suspends, so every mark belongs to a new frame. With steps = 2 started in frame 0 it
// gives step0@0, step1@1 and end@2.
Routine MarkEachStep(std::vector<std::string>* marks, int steps) {
  for (int i = 0; i < steps; ++i) {
    marks->push_back("step" + std::to_string(i) + "@" + std::to_string(Time::frameCount()));
    co_await NextFrame();
  }
  marks->push_back("end@" + std::to_string(Time::frameCount()));
}

TEST_F(RoutineTest, FirstStepRunsInsideTheStartCall) {
  host->StartRoutine(MarkEachStep(&marks, 2));
  // Compared before any frame is stepped, which proves that the first step ran within
  // StartRoutine.
  ASSERT_EQ(marks, (std::vector<std::string>{"step0@0"}));
  StepFrames(2);
  EXPECT_EQ(marks, (std::vector<std::string>{"step0@0", "step1@1", "end@2"}));
}

Routine WaitThenMark(std::vector<std::string>* marks, float seconds) {
  co_await WaitForSeconds(seconds);
  marks->push_back("@" + std::to_string(Time::frameCount()));
}

TEST_F(RoutineTest, TimedWaitsResumeInTheFirstFrameThatReachesTheTime) {
  // frame time 1/32 s: 0 s lasts one frame, 0.25 s exactly 8 frames, 0.26 s nine.
  struct Case {
    float seconds;
    int frame;
  };
  // 0.26 s is 8.32 frames of 1/32 s, so it is reached in the ninth. A negative wait acts like 0 s.
  for (Case c : {Case{0.0f, 1}, Case{-1.0f, 1}, Case{0.25f, 8}, Case{0.26f, 9}}) {
    // Restarts the engine for each case so that frames count from 0 again. This calls the base
    // versions directly, so the host has to be made anew by hand.
    test::EngineTest::TearDown();
    test::EngineTest::SetUp();
    host = Make("Host")->AddComponent<Host>();
    marks.clear();
    host->StartRoutine(WaitThenMark(&marks, c.seconds));
    // More frames than the longest wait needs, so a second, wrong resumption would show up as an
    // extra mark.
    StepFrames(12);
    EXPECT_EQ(marks, (std::vector<std::string>{"@" + std::to_string(c.frame)}))
        << c.seconds << " s";
  }
}

TEST_F(RoutineTest, RealtimeWaitIgnoresTheTimeScale) {
  Time::SetTimeScale(0);
  // The pointer is passed as a parameter because parameters are copied into the coroutine's frame.
  // A capture would live in the lambda object, a temporary that is gone once this statement ends,
  // while the routine is still waiting.
  host->StartRoutine([](std::vector<std::string>* m) -> Routine {
    co_await WaitForSecondsRealtime(0.25f);
    m->push_back("@" + std::to_string(Time::frameCount()));
  }(&marks));
  StepFrames(10);
  // 0.25 s at 1/32 s a frame is 8 frames, even with scaled time standing still.
  EXPECT_EQ(marks, (std::vector<std::string>{"@8"}));
}

// With frames = 0 it never suspends and ends inside the await that started it.
Routine Child(std::vector<std::string>* marks, int frames) {
  marks->push_back("child start@" + std::to_string(Time::frameCount()));
  for (int i = 0; i < frames; ++i) co_await NextFrame();
  marks->push_back("child end@" + std::to_string(Time::frameCount()));
}

Routine Parent(std::vector<std::string>* marks, int childFrames) {
  marks->push_back("parent@" + std::to_string(Time::frameCount()));
  co_await Child(marks, childFrames);
  marks->push_back("parent resumed@" + std::to_string(Time::frameCount()));
  co_await NextFrame();
  marks->push_back("parent end@" + std::to_string(Time::frameCount()));
}

// The child starts inside the parent's await in frame 0, waits through frames 1 and 2 and ends.
// The parent goes on in that same frame 2, and its own wait takes it to frame 3.
TEST_F(RoutineTest, NestedRoutineRunsAtTheAwaitAndTheParentResumesInTheFrameItEnds) {
  host->StartRoutine(Parent(&marks, 2));
  StepFrames(4);
  EXPECT_EQ(marks, (std::vector<std::string>{"parent@0", "child start@0", "child end@2",
                                             "parent resumed@2", "parent end@3"}));
}

TEST_F(RoutineTest, NestedRoutineThatNeverSuspendsDoesNotCostAFrame) {
  host->StartRoutine(Parent(&marks, 0));
  // No frame has been stepped: all four marks come from the StartRoutine call. "parent end" is
  // absent because it lies behind a NextFrame.
  EXPECT_EQ(marks, (std::vector<std::string>{"parent@0", "child start@0", "child end@0",
                                             "parent resumed@0"}));
}

TEST_F(RoutineTest, AwaitingAHandleFromAnotherComponent) {
  Host* other = Make("Other")->AddComponent<Host>();
  RoutineHandle h = other->StartRoutine(Child(&marks, 3));
  host->StartRoutine([](RoutineHandle handle, std::vector<std::string>* m) -> Routine {
    // Waits on a routine that another component owns and resumes in the frame that routine ends,
    // here frame 3.
    co_await handle;
    m->push_back("waiter@" + std::to_string(Time::frameCount()));
  }(h, &marks));
  EXPECT_TRUE(h.IsRunning());
  StepFrames(5);
  EXPECT_FALSE(h.IsRunning());
  EXPECT_EQ(marks, (std::vector<std::string>{"child start@0", "child end@3", "waiter@3"}));
}

TEST_F(RoutineTest, WaitUntilIsTestedAtOnceAndThenEveryFrame) {
  bool flag = true;
  host->StartRoutine([](bool* f, std::vector<std::string>* m) -> Routine {
    co_await WaitUntil([f] { return *f; });
    m->push_back("first@" + std::to_string(Time::frameCount()));
    *f = false;
    co_await WaitUntil([f] { return *f; });
    m->push_back("second@" + std::to_string(Time::frameCount()));
  }(&flag, &marks));
  // The first condition already holds, so the routine passes it without suspending. The second is
  // false through frames 1 to 3 and is met in frame 4.
  EXPECT_EQ(marks, (std::vector<std::string>{"first@0"}));
  StepFrames(3);
  flag = true;
  StepFrames(1);
  EXPECT_EQ(marks, (std::vector<std::string>{"first@0", "second@4"}));
}

TEST_F(RoutineTest, StopsOnDeactivationButNotOnDisable) {
  RoutineHandle h = host->StartRoutine(MarkEachStep(&marks, 100));
  host->SetEnabled(false);
  StepFrames(2);
  EXPECT_TRUE(h.IsRunning()) << "disabling the component stopped its routine";
  // Marks from frames 0, 1 and 2: the routine kept its pace while the component was disabled.
  EXPECT_EQ(marks.size(), 3u);
  host->gameObject()->SetActive(false);
  EXPECT_FALSE(h.IsRunning());
  host->gameObject()->SetActive(true);
  StepFrames(2);
  EXPECT_EQ(marks.size(), 3u) << "a stopped routine came back";
}

// The host's own active flag never changes here; losing activeInHierarchy through a parent is
// enough.
TEST_F(RoutineTest, AncestorDeactivationStopsRoutinesBelowIt) {
  GameObject* parent = Make("Parent");
  host->transform()->SetParent(parent->transform(), false);
  RoutineHandle h = host->StartRoutine(MarkEachStep(&marks, 100));
  parent->SetActive(false);
  EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, RoutineThatDeactivatesItsOwnObjectEndsWhenItNextSuspends) {
  RoutineHandle h = host->StartRoutine([](Host* self, std::vector<std::string>* m) -> Routine {
    co_await NextFrame();
    // The routine is running at this point, and a coroutine may only be destroyed while suspended,
    // so the stop has to wait for the next co_await.
    self->gameObject()->SetActive(false);
    m->push_back("after deactivation");  // still runs: the stop waits for the suspension
    co_await NextFrame();
    m->push_back("never");
  }(host, &marks));
  StepFrames(3);
  EXPECT_EQ(marks, (std::vector<std::string>{"after deactivation"}));
  EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, RoutineThatDestroysItsOwnObjectIsSafe) {
  host->StartRoutine([](Host* self, std::vector<std::string>* m) -> Routine {
    co_await NextFrame();
    // Takes effect at the end of the frame, by which time the routine is suspended at the next
    // await and can be dropped with its host.
    Destroy(self->gameObject());
    co_await NextFrame();
    m->push_back("never");
  }(host, &marks));
  // Taken while the host is alive; afterwards the raw host pointer must not be used, but the
  // handle can still be asked.
  Ref<Host> ref = host;
  StepFrames(3);
  EXPECT_FALSE(ref);
  EXPECT_TRUE(marks.empty());
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectStartsNothingAndLogs) {
  host->gameObject()->SetActive(false);
  RoutineHandle h = host->StartRoutine(MarkEachStep(&marks, 2));
  // The handle is empty, and the empty marks show that not even the first step ran.
  EXPECT_FALSE(h);
  EXPECT_TRUE(marks.empty());
  EXPECT_TRUE(LogContains("inactive"));
}

TEST_F(RoutineTest, SeveralRoutinesPerComponentResumeInStartOrder) {
  for (int i = 0; i < 3; ++i) {
    // Passing i by value gives every routine its own id; all three wait for the same frame, so
    // only start order can separate them.
    host->StartRoutine([](int id, std::vector<std::string>* m) -> Routine {
      co_await NextFrame();
      m->push_back(std::to_string(id));
    }(i, &marks));
  }
  StepFrames(1);
  EXPECT_EQ(marks, (std::vector<std::string>{"0", "1", "2"}));
}

TEST_F(RoutineTest, EndOfFrameWaitResumesLateInTheSameFrame) {
  struct Late : Component {
    std::vector<std::string>* m = nullptr;
    void LateUpdate() override { m->push_back("late"); }
  };
  auto* late = Make("L")->AddComponent<Late>();
  late->m = &marks;
  // Gets Late past its first frame; its mark is cleared, and the frame measured below is number 2.
  StepFrames(1);
  marks.clear();
  host->StartRoutine([](std::vector<std::string>* m) -> Routine {
    co_await NextFrame();
    m->push_back("routine");
    co_await WaitForEndOfFrame();
    m->push_back("end of frame@" + std::to_string(Time::frameCount()));
  }(&marks));
  StepFrames(1);
  EXPECT_EQ(marks, (std::vector<std::string>{"routine", "late", "end of frame@2"}));
}

}  // namespace

namespace {

// The co_return is what makes this a coroutine, although it never suspends.
engine::Routine EndsAtOnce(int* runs) {
  ++*runs;
  co_return;
}

TEST_F(RoutineTest, ARoutineThatEndsInItsFirstStepGivesAFinishedHandle) {
  int runs = 0;
  engine::RoutineHandle h = host->StartRoutine(EndsAtOnce(&runs));
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(h.IsRunning());
  StepFrames(1);
  EXPECT_EQ(runs, 1);
}

}  // namespace

namespace {

// Builds no strings or marks, so any allocation counted around it comes from the routine
// machinery.
Routine WaitFrames(int frames) {
  for (int i = 0; i < frames; ++i) co_await NextFrame();
}

// After two frames the 1-frame routine has ended and the 3-frame one has one wait left. The
// measured frames are 3 and 4: the second routine ends in frame 3, while the 5-frame one is still
// waiting.
TEST_F(RoutineTest, ARoutineEndingOnceWarmAllocatesNothing) {
  host->StartRoutine(WaitFrames(1));
  host->StartRoutine(WaitFrames(3));
  StepFrames(2);                      // the first one has ended
  host->StartRoutine(WaitFrames(5));  // and its record is taken again
  test::AllocationScope scope;
  StepFrames(2);  // the second one ends
  EXPECT_EQ(scope.count(), 0u);
}

}  // namespace

namespace {

TEST_F(RoutineTest, StartingARoutineOnceOneOfItsSizeHasEndedAllocatesNothing) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "sanitizer builds give every routine frame its own heap block";
#endif
  host->StartRoutine(WaitFrames(1));
  StepFrames(2);  // ended and collected: its frame and record are kept
  test::AllocationScope scope;
  // The same coroutine again, so its frame has the same size and can take the kept block.
  host->StartRoutine(WaitFrames(1));
  StepFrames(2);
  EXPECT_EQ(scope.count(), 0u);
  // Once the second routine has ended too, its block must be back in the pool.
  EXPECT_GE(engine::detail::PooledRoutineFrames(), 1u);
}

}  // namespace
