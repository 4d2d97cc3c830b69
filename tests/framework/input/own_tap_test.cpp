/*
 * Tests the tap check for components that decide for themselves whether a press and its release
 * make a tap. A small button passes each collider report to OwnTap::Press and asks
 * OwnTap::Released once per frame; the two calls share the button's active flag and press
 * position. The tests drive it with a simulated pointer and count the taps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/input/own_tap.h"
#include "tests/framework/input/controll_fixture.h"

namespace game::testing {
namespace {

// A button that judges its own taps, as the title buttons and tappable texts do.
class OwnButton final : public Component {
 public:
  // The limit itself is outside: a slip of 29 pixels still taps, 30 doesn't.
  static constexpr float kPixels = 30;
  bool isActive = false;
  Vector3 mouseDownPosition{};
  Ref<Collider> col;
  int taps = 0;

  // The handler compares the reported collider with col, so col is fetched before subscribing. The
  // subscription is keyed by this and must be removed under the same key.
  void OnEnable() override {
    col = GetComponent<Collider>();
    Controll::onTappedCollider.Add(this, [this](Collider* c, bool start) {
      OwnTap::Press(c, start, col.get(), isActive, mouseDownPosition);
    });
  }
  void OnDisable() override { Controll::onTappedCollider.Remove(this); }
  void Update() override {
    if (OwnTap::Released(isActive, mouseDownPosition, kPixels)) ++taps;
  }
};

class OwnTapTest : public ControllTest {
 protected:
  void SetUp() override {
    ControllTest::SetUp();
    button = Box("Button", "CastOrder0", {0, 0, 0})->gameObject()->AddComponent<OwnButton>();
    Box("Other", "CastOrder0", {5, 0, 0});
  }
  // Screen position in pixels of a world point on the x axis; the depth is dropped.
  Vector2 At(float x) {
    Vector3 p = camera->WorldToScreenPoint({x, 0, 0});
    return {p.x, p.y};
  }
  OwnButton* button = nullptr;
};

TEST_F(OwnTapTest, AReleaseNearAPressOnTheOwnColliderIsATap) {
  struct Case {
    std::string what;
    float pressAt;
    float releaseDx;  // pixels from the press
    int taps;
  };
  const std::vector<Case> cases{
      {"a still tap", 0, 0, 1},
      {"a small slip", 0, 29, 1},
      {"a drag of the slop or more", 0, 30, 0},
      {"a press on another collider", 5, 0, 0},
  };
  for (const Case& c : cases) {
    // One button serves all the cases, so its count starts over for each.
    button->taps = 0;
    const Vector2 down = At(c.pressAt);
    Press(down);
    // The slip is made while the pointer is still down, with a frame in between, so the release is
    // judged at the moved position.
    InputDriver::Move({down.x + c.releaseDx, down.y});
    StepFrames(1);
    Release();
    StepFrames(1);
    EXPECT_EQ(button->taps, c.taps) << c.what;
    EXPECT_FALSE(button->isActive) << c.what << ": the release ends the press";
  }
}

TEST_F(OwnTapTest, APressHeldTakesNoSecondPressAndKeepsItsPosition) {
  Press(At(0));
  // Kept to show that the refused reports below don't overwrite the press position, from which the
  // slip is measured.
  const Vector3 first = button->mouseDownPosition;
  // The input service reporting the same collider again while held changes nothing.
  EXPECT_FALSE(OwnTap::Press(button->col.get(), true, button->col.get(), button->isActive,
                             button->mouseDownPosition));
  EXPECT_FALSE(OwnTap::Press(button->col.get(), false, button->col.get(), button->isActive,
                             button->mouseDownPosition))
      << "a release report is no press";
  EXPECT_EQ(button->mouseDownPosition, first);
  Release();
  StepFrames(1);
  EXPECT_EQ(button->taps, 1);
}

}  // namespace
}  // namespace game::testing
