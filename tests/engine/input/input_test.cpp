/*
 * Checks the input state that game code polls against events queued through InputDriver. Queued
 * events show up only once a frame is stepped, so tests queue, step and then read. Covered are
 * button and touch edges, keys, axes, drags and focus changes, along with the handling of bad
 * names and bad screen values. One test also holds polling to zero allocations.
 */
#include "engine/input/input.h"

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/input/input_system.h"
#include "engine/screen/screen.h"
#include "tests/support/counting_allocator.h"
#include "tests/support/engine_test.h"

namespace {

using engine::Input;
using engine::InputDriver;
using engine::KeyCode;
using engine::TouchPhase;
using engine::Vector2;

class InputTest : public test::EngineTest {};

// What button 0 reads in one frame.
struct ButtonFrame {
  // Down and up are edges within the frame, while held is the state at its end. A press and
  // release in one frame therefore gives down and up without held.
  bool down, held, up;
  bool operator==(const ButtonFrame&) const = default;
};

TEST_F(InputTest, PrimaryButtonFrameSemantics) {
  struct Case {
    const char* name;
    std::function<void()> queue;
    std::vector<ButtonFrame> expected;
  };
  const Vector2 p(100, 50);
  const std::vector<Case> cases = {
      {"press and release in one frame: down and up, never held",
       [&] {
         InputDriver::Press(p);
         InputDriver::Release();
       },
       {{true, false, true}, {false, false, false}}},
      {"tap: down, then up the next frame",
       [&] { InputDriver::Tap(p); },
       {{true, true, false}, {false, false, true}, {false, false, false}}},
      {"a first finger acts as button 0",
       [&] { InputDriver::TouchBegin(7, p); },
       {{true, true, false}, {false, true, false}}},
      {"a finger down and up in one frame",
       [&] {
         InputDriver::TouchBegin(7, p);
         InputDriver::TouchEnd(7, p);
       },
       {{true, false, true}, {false, false, false}}},
      {"a release without a press reads nothing",
       [&] { InputDriver::Release(p); },
       {{false, false, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one engine, and some end with the button or finger 7 still down. The queue
    // is emptied and both are let go, then two more frames let the resulting button-up edge pass
    // before the next case is sampled.
    InputDriver::ClearQueue();
    StepFrames(3);  // settle whatever the previous case left held
    InputDriver::Release();
    InputDriver::TouchCancel(7);
    StepFrames(2);
    c.queue();
    std::vector<ButtonFrame> seen;
    // The length of the expected list decides how many frames are sampled.
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      StepFrames(1);
      seen.push_back(
          {Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0)});
    }
    EXPECT_EQ(seen, c.expected);
  }
}

TEST_F(InputTest, TouchesReportPhasesAndOnlyTheFirstFingerDrivesThePointer) {
  InputDriver::TouchBegin(1, {10, 10});
  StepFrames(1);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::mousePosition(), engine::Vector3(10, 10, 0));

  InputDriver::TouchBegin(2, {300, 300});
  InputDriver::TouchMove(1, {20, 15});
  StepFrames(1);
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // Finger 1 went from (10, 10) to (20, 15). The pointer follows it and ignores finger 2 at (300,
  // 300).
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, 5));
  EXPECT_EQ(Input::GetTouch(1).fingerId, 2);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
  EXPECT_EQ(Input::mousePosition(), engine::Vector3(20, 15, 0));
  EXPECT_FALSE(Input::GetMouseButtonDown(0));  // the second finger is not a new press

  StepFrames(1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

  InputDriver::TouchEnd(1, {20, 15});
  StepFrames(1);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  // An ended touch is still listed for one frame, so that its phase can be read, and is gone in
  // the next.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  StepFrames(1);
  EXPECT_EQ(Input::touchCount(), 1);
  EXPECT_FALSE(Input::GetMouseButton(0));  // the remaining finger is not promoted
  // An index past the last touch yields a touch with finger id -1.
  EXPECT_EQ(Input::GetTouch(5).fingerId, -1);
}

TEST_F(InputTest, KeysByNameAndCodeAreTheSameKey) {
  // Key gives a full stroke, down in the first frame and up in the next, while KeyDown leaves
  // Space held until it is released. The lookups below also show that letter case in names does
  // not matter.
  InputDriver::Key("Left Shift");
  InputDriver::KeyDown(KeyCode::Space);
  StepFrames(1);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::LeftShift));
  EXPECT_TRUE(Input::GetKey("left shift"));
  EXPECT_TRUE(Input::GetKeyDown("space"));
  EXPECT_TRUE(Input::anyKeyDown());
  StepFrames(1);
  EXPECT_TRUE(Input::GetKeyUp("left shift"));
  EXPECT_FALSE(Input::GetKeyDown("space"));
  EXPECT_TRUE(Input::GetKey(KeyCode::Space));

  EXPECT_EQ(engine::KeyFromName("F8"), KeyCode::F8);
  EXPECT_EQ(engine::KeyFromName("enter"), KeyCode::Return);
  EXPECT_EQ(engine::KeyName(KeyCode::Alpha3), "3");
}

TEST_F(InputTest, UnknownKeyAndAxisNamesReadNothingAndAreLoggedOnce) {
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(Input::GetKey("hyperspace"));
    EXPECT_EQ(Input::GetAxis("Jump Height"), 0.0f);
  }
  // Each bad name is read three times but logged once, so code polling every frame does not flood
  // the log.
  EXPECT_EQ(LogCount("unknown key name 'hyperspace'"), 1u);
  EXPECT_EQ(LogCount("unknown axis 'Jump Height'"), 1u);
}

TEST_F(InputTest, AxesComeFromTheirSourcesUnlessScripted) {
  // Sets a known pointer position in a frame of its own, so the next move gives a delta of exactly
  // (30, -10).
  InputDriver::Move({100, 100});
  StepFrames(1);
  InputDriver::Move({130, 90});
  InputDriver::KeyDown(KeyCode::D);
  InputDriver::Scroll(2.0f);
  StepFrames(1);
  // The axes scale the raw input by 0.1: 30 pixels read as 3, -10 as -1, and 2 scroll steps as
  // 0.2. The scroll delta itself stays unscaled.
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 3.0f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -1.0f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.2f);
  EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 2));
  EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f);

  // Overrides the axis for two frames while D stays held, so the third frame shows the key's value
  // again.
  InputDriver::Axis("Horizontal", -0.5f, 2);
  StepFrames(1);
  EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);  // the pointer stood still
  EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 0));
  EXPECT_EQ(Input::GetAxis("Horizontal"), -0.5f);
  StepFrames(1);
  EXPECT_EQ(Input::GetAxis("Horizontal"), -0.5f);
  StepFrames(1);
  EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f);  // back to the held key
}

TEST_F(InputTest, DragMovesAlongThePathByLengthAndReleasesAtItsEnd) {
  const Vector2 path[] = {{0, 0}, {40, 0}, {40, 40}};
  InputDriver::Drag(path, 4);
  std::vector<Vector2> seen;
  std::vector<bool> held;
  for (int i = 0; i < 5; ++i) {
    StepFrames(1);
    seen.push_back(Vector2(Input::mousePosition()));
    held.push_back(Input::GetMouseButton(0));
  }
  // The path is 80 long, so four frames advance 20 each and the corner falls on the third sample.
  // Motion is shared out by length, not by number of points.
  const std::vector<Vector2> expected = {{0, 0}, {20, 0}, {40, 0}, {40, 20}, {40, 40}};
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(held, (std::vector<bool>{true, true, true, true, false}));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, PollingAFrameAllocatesNothing) {
  InputDriver::KeyDown("space");
  InputDriver::TouchBegin(1, {5, 5});
  InputDriver::Axis("Vertical", 1, 3);
  // Applies the queued events before counting starts, so only the polling calls are measured.
  StepFrames(2);
  test::AllocationScope scope;
  float sum = 0;
  for (int i = 0; i < 10; ++i) {
    sum += Input::GetKey("space") + Input::GetKeyDown(KeyCode::Escape) +
           Input::GetAxis("Vertical") + Input::GetAxis("Mouse X") + Input::mousePosition().x +
           Input::GetTouch(0).position.y + static_cast<float>(Input::touchCount()) +
           Input::GetMouseButton(0);
  }
  EXPECT_EQ(scope.count(), 0u);
  // Shows that the reads returned live values; the held key alone adds 1 per pass.
  EXPECT_GT(sum, 0.0f);
}

struct FocusRecorder : engine::Component {
  std::vector<bool>* calls = nullptr;
  // The list must be assigned before a focus change is applied, since the pointer is used
  // unchecked.
  void OnApplicationFocus(bool focus) override { calls->push_back(focus); }
};

TEST_F(InputTest, FocusEventsReachComponentsWhenApplied) {
  std::vector<bool> calls;
  Make("Listener")->AddComponent<FocusRecorder>()->calls = &calls;
  InputDriver::Focus(false);
  EXPECT_TRUE(calls.empty());
  StepFrames(1);
  InputDriver::Focus(false);  // no change, no call
  InputDriver::Focus(true);
  StepFrames(1);
  // Three requests give two calls: the repeated false changes nothing, and the true is delivered
  // in the same frame.
  EXPECT_EQ(calls, (std::vector<bool>{false, true}));
  EXPECT_TRUE(engine_->hasFocus());
}

TEST_F(InputTest, ScreenRefusesSizesAndDpiThatWouldDivideByZero) {
  EXPECT_EQ(engine::Screen::width(), 1920);
  EXPECT_EQ(engine::Screen::dpi(), 96.0f);
  engine::Screen::SetDpi(0.0f);
  // NaN compares false with everything, so a check such as "dpi <= 0" alone would let it through.
  engine::Screen::SetDpi(std::numeric_limits<float>::quiet_NaN());
  engine::Screen::SetResolution(0, 720);
  EXPECT_EQ(engine::Screen::dpi(), 96.0f);
  // A refused size is refused as a whole: the valid height of 720 is not applied either.
  EXPECT_EQ(engine::Screen::height(), 1080);
  EXPECT_EQ(LogCount("refused"), 3u);
  engine::Screen::UseHandheldDefaults();
  EXPECT_GT(engine::Screen::dpi(), 96.0f);
}

}  // namespace
