#include <gtest/gtest.h>

#include "framework/input/tap_colliders.h"
#include "tests/framework/input/controll_fixture.h"

namespace game::testing {
namespace {

std::vector<std::string>* gReactions = nullptr;

class Both final : public TapCollider {
 public:
  void TapReaction(bool up) override { gReactions->push_back(up ? "both up" : "both down"); }
};
class Up final : public TapUpCollider {
 public:
  void TapReaction() override { gReactions->push_back("up"); }
};
class Down final : public TapDownCollider {
 public:
  void TapReaction() override { gReactions->push_back("down"); }
};

// Three buttons side by side, one of each base, and an empty spot.
class TapBasesTest : public ControllTest {
 protected:
  void SetUp() override {
    ControllTest::SetUp();
    gReactions = &reactions;
    Box("Both", "CastOrder0", {-4, 0, 0})->gameObject()->AddComponent<Both>();
    Box("Up", "CastOrder0", {0, 0, 0})->gameObject()->AddComponent<Up>();
    Box("Down", "CastOrder0", {4, 0, 0})->gameObject()->AddComponent<Down>();
  }
  Vector2 At(float x) {
    Vector3 p = camera->WorldToScreenPoint({x, 0, 0});
    return {p.x, p.y};
  }
  void TapFromTo(float from, float to) {
    Press(At(from));
    InputDriver::Move(At(to));
    InputDriver::Release();
    StepFrames(1);
  }
  std::vector<std::string> reactions;
};

using Strings = std::vector<std::string>;

TEST_F(TapBasesTest, TapOnEachBase) {
  for (float x : {-4.0f, 0.0f, 4.0f}) {
    Press(At(x));
    Release();
  }
  EXPECT_EQ(reactions, (Strings{"both down", "both up", "up", "down"}));
}

TEST_F(TapBasesTest, PressOnTheColliderReleaseElsewhere) {
  controll->swipeActivationMillimeter = 1000;  // a long way off is still a tap
  TapFromTo(-4, 8);
  TapFromTo(0, 8);
  EXPECT_EQ(reactions, Strings{"both down"});
  EXPECT_FALSE(GameObject::Find("Both")->GetComponent<Both>()->clickHasStartedOnCollider);
}

TEST_F(TapBasesTest, PressElsewhereReleaseOverTheCollider) {
  controll->swipeActivationMillimeter = 1000;
  TapFromTo(8, -4);
  TapFromTo(8, 0);
  EXPECT_TRUE(reactions.empty());
}

TEST_F(TapBasesTest, APressThatBecameASwipeLeavesTheMarkSet) {
  // Hold on the Up button until it is a swipe: no tap up, so the mark stays.
  Press(At(0));
  Hold(8, At(0));
  Release();
  EXPECT_TRUE(GameObject::Find("Up")->GetComponent<Up>()->clickHasStartedOnCollider);
  // A later tap that starts elsewhere and ends on the button reacts as if it began there.
  controll->swipeActivationMillimeter = 1000;
  TapFromTo(8, 0);
  EXPECT_EQ(reactions, Strings{"up"});
}

TEST_F(TapBasesTest, WithoutAColliderItLogsAtEachEnablingAndNeverReacts) {
  GameObject* bare = Make("Bare");
  auto* up = bare->AddComponent<Up>();
  up->SetEnabled(false);
  up->SetEnabled(true);
  EXPECT_EQ(LogCount("<b><color=red>Bare is missing it's TapUpCollider!</color></b>"), 2u);
  Press(At(8));
  Release();
  EXPECT_TRUE(reactions.empty());
}

TEST_F(TapBasesTest, DisabledBaseHearsNothing) {
  GameObject::Find("Down")->GetComponent<Down>()->SetEnabled(false);
  Press(At(4));
  Release();
  EXPECT_TRUE(reactions.empty());
}

}  // namespace
}  // namespace game::testing
