/*
 * Checks which mouse messages colliders receive as the pointer moves, presses and drags. Each test
 * sets the input through a driver or helper, then steps frames; the probes on two buttons append
 * what they receive to one shared log, whose order is compared as a whole.
 */
#include "engine/physics/pointer_events.h"

#include <string>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "tests/support/engine_test.h"
#include "tests/support/pointer_helpers.h"

namespace {

// The log pointer has to be set before the first frame, since the handlers use it unchecked.
struct PointerProbe : engine::Component {
  std::vector<std::string>* log = nullptr;
  void OnMouseOver() override { log->push_back("over " + gameObject()->name()); }
  void OnMouseExit() override { log->push_back("exit " + gameObject()->name()); }
  void OnMouseDrag() override { log->push_back("drag " + gameObject()->name()); }
};

class PointerEventsTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::GameObject* cam = Make("Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<engine::Camera>();
    // The buttons are 4 apart, which leaves a gap where the pointer is over neither.
    Button("Left", -2);
    Button("Right", 2);
  }
  void Button(const std::string& name, float x) {
    engine::GameObject* go = Make(name);
    go->transform()->SetPosition({x, 0, 0});
    go->AddComponent<engine::BoxCollider>();
    go->AddComponent<PointerProbe>()->log = &log;
  }
  std::vector<std::string> log;
};

TEST_F(PointerEventsTest, OverEveryFrameThenExitOnce) {
  engine::InputDriver::Move(test::ScreenPointOf("Left"));
  StepFrames(2);
  engine::InputDriver::Move(test::ScreenPointOf("Right"));
  // Within this one frame the exit from the old collider comes before the over of the new one.
  StepFrames(1);
  engine::InputDriver::Move({5, 5});  // empty corner
  StepFrames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"over Left", "over Left", "exit Left", "over Right",
                                           "exit Right"}));
}

TEST_F(PointerEventsTest, ADisabledColliderGetsItsExit) {
  engine::InputDriver::Move(test::ScreenPointOf("Left"));
  StepFrames(1);
  engine::GameObject::Find("Left")->GetComponent<engine::BoxCollider>()->SetEnabled(false);
  // The pointer has not moved: the exit comes from the collider going away, and the second frame
  // adds nothing.
  StepFrames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"over Left", "exit Left"}));
}

TEST_F(PointerEventsTest, DragGoesToThePressedColliderWhileTheButtonIsHeld) {
  test::DragBetween("Left", "Right", 2);
  // Frame by frame: over and drag Left; exit and drag Left; over Right on release; over Right
  // again.
  StepFrames(4);
  // Halfway the pointer is over nothing, yet the drag stays with the pressed collider;
  // the release frame over the other one drags nothing.
  EXPECT_EQ(log, (std::vector<std::string>{"over Left", "drag Left", "exit Left", "drag Left",
                                           "over Right", "over Right"}));
}

}  // namespace
