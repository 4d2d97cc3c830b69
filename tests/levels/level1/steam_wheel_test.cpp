#include "levels/level1/steam_wheel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "framework/clock/clock.h"
#include "framework/clock/clock_displays.h"
#include "levels/level1/steam_moth_manager.h"
#include "tests/puzzles/turn_fixture.h"

namespace game::testing {
namespace {

// The second arrangement, as a scene would place it: "Wheel" at the origin before the
// camera with its collider, its clock and the clock's hand driver turning the wheel
// itself; "Manager" with the steam and moth texts, hidden until their completions.
class SteamWheelTest : public TurnTest {
 protected:
  void SetUp() override {
    TurnTest::SetUp();
    Build();
  }
  void Build() {
    BuildPiece([this](SceneBuilder& b) {
      SceneNode w = b.Object("Wheel");
      w.Add<BoxCollider>([](BoxCollider& c) { c.size = {2, 2, 0.2f}; });
      clock = w.Add<Clock>();
      w.Add<wheelMove>([&](wheelMove& m) {
        m.clock = clock;
        m.minuteHandle.transform = w->transform();
      });
      wheel = w.Add<SteamWheel>([&](SteamWheel& s) {
        s.wheel = w->transform();
        s.multiply = 64;
      });
      SceneNode m = b.Object("Manager");
      steamText = m.Child("SteamText").Inactive();
      mothText = m.Child("MothText").Inactive();
      manager = m.Add<SteamMothManager>([&](SteamMothManager& s) {
        s.wheel = w.get();
        s.text = steamText;
        s.text2 = mothText;
        s.sWheel = wheel;
      });
      wheel->smMan = manager;
    });
  }

  // Full turns of the pointer round the wheel, clockwise (negative) or not, 30 degrees a
  // frame, starting just left of the top; the press is the caller's.
  void Turns(float turns, float from = 95) {
    const int frames = static_cast<int>(std::abs(turns) * 12);
    Circle(Vector3::zero, from, turns < 0 ? -30.0f : 30.0f, frames);
    at_ = from + (turns < 0 ? -30.0f : 30.0f) * static_cast<float>(frames);
  }
  void Grab() {
    at_ = 95;
    Press(Around(Vector3::zero, at_));
  }
  float at_ = 95;  // where the pointer is, degrees

  Clock* clock = nullptr;
  SteamWheel* wheel = nullptr;
  SteamMothManager* manager = nullptr;
  GameObject* steamText = nullptr;
  GameObject* mothText = nullptr;
};

TEST_F(SteamWheelTest, TenClockwiseTurnsInOneDragCompleteTheSteamAndSpinTheWheel) {
  Grab();
  Turns(-9.5f);
  EXPECT_EQ(manager->countTurns, 9);
  EXPECT_EQ(manager->countRot, 9);
  EXPECT_FALSE(steamText->activeSelf());
  Turns(-1, at_);
  EXPECT_EQ(manager->countTurns, 10);
  StepFrames(1);
  EXPECT_TRUE(steamText->activeSelf());
  EXPECT_EQ(SoundsOf("Manager"), std::vector<std::string>{"world_zoom_movement@Manager"});
  EXPECT_TRUE(wheel->spinning);
  EXPECT_FALSE(wheel->draggingHandle);
  EXPECT_FALSE(wheel->GetComponent<Collider>()->enabled());
  EXPECT_FALSE(wheel->GetComponent<wheelMove>()->enabled());
  EXPECT_FALSE(clock->enabled());

  const float z = LocalZ(wheel);
  StepFrames(1);
  EXPECT_NEAR(Mathf::DeltaAngle(z, LocalZ(wheel)), wheel->speed, 1e-3f);
  EXPECT_FLOAT_EQ(wheel->speed, 64 * kFrame) << "degrees a frame, fixed when enabled";
  EXPECT_EQ(manager->comp, 0);
  StepSeconds(1);
  EXPECT_EQ(manager->comp, 1);
}

TEST_F(SteamWheelTest, OnlyTenUnbrokenClockwiseTurnsCount) {
  struct Case {
    std::string what;
    std::vector<float> drags;  // turns per drag, released between
    bool complete;
  };
  const std::vector<Case> cases{
      {"nine, a release, then ten", {-9.5f, -10.5f}, true},
      {"a counter-clockwise turn first", {1.5f, -11}, false},
      {"a counter-clockwise turn first, then another drag of ten", {1.5f, -1, -10.5f}, false},
      {"ten counter-clockwise", {10.5f}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (&c != &cases.front()) Build();  // the last one was taken away below
    for (float turns : c.drags) {
      Grab();
      Turns(turns);
      Release();
      StepFrames(6);
      // A release throws the drag's turns away, unless the steam took the wheel first.
      if (!wheel->spinning) {
        EXPECT_EQ(manager->countTurns, 0);
      }
    }
    StepFrames(1);
    EXPECT_EQ(steamText->activeSelf(), c.complete);
    EXPECT_EQ(manager->corRot, c.complete);
    Destroy(manager->gameObject());
    Destroy(wheel->gameObject());
    StepFrames(1);
  }
}

TEST_F(SteamWheelTest, TheMothFirstThenTheSteamChimesAndRemovesTheManager) {
  manager->MothDone();
  StepFrames(1);
  EXPECT_TRUE(mothText->activeSelf());
  EXPECT_FALSE(steamText->activeSelf());
  EXPECT_FALSE(manager->flew) << "one completion per report";
  StepSeconds(1.1f);
  EXPECT_EQ(manager->comp, 1);

  Grab();
  Turns(-10.5f);
  Release();
  StepFrames(1);
  EXPECT_TRUE(steamText->activeSelf());
  const Ref<SteamMothManager> alive = manager;
  StepSeconds(1.1f);
  EXPECT_FALSE(alive) << "gone after both";
  EXPECT_EQ(SoundsOf("Manager"),
            (std::vector<std::string>{"world_zoom_movement@Manager", "world_zoom_movement@Manager",
                                      "event_chimes@Manager"}));
}

TEST_F(SteamWheelTest, TheReleasedHandSnapsToTheNearestWholeMinuteHalvesToEven) {
  struct Case {
    float minuteAngle;
    float snapped;
  };
  for (Case c : {Case{9, 12}, Case{15, 12}, Case{20, 18}, Case{183, 180}, Case{357, 360}}) {
    SCOPED_TRACE(c.minuteAngle);
    Press(Around(Vector3::zero, 95));
    clock->minuteAngle = c.minuteAngle;
    Release();
    StepFrames(5);  // 8 a second: about 0.125 seconds
    EXPECT_FLOAT_EQ(clock->minuteAngle, c.snapped);
  }
}

TEST_F(SteamWheelTest, ANewGrabTakesTheHandFromTheSnap) {
  Press(Around(Vector3::zero, 95));
  clock->minuteAngle = 3;
  Release();
  Press(Around(Vector3::zero, 95));
  const float held = clock->minuteAngle;
  StepFrames(5);
  EXPECT_FLOAT_EQ(clock->minuteAngle, held) << "the snap ended; the hand stays where it was";
  EXPECT_TRUE(wheel->draggingHandle);
}

}  // namespace
}  // namespace game::testing
