/*
 * Builds pairs of gate wings around a trigger zone and checks when a ball entering that zone opens
 * them. BuildSet places one set and runs its first frame; a test then raises the zone's counter
 * with AddInt, moves the ball in and steps time. The counter is raised before the move, so it
 * already has its final value when the ball arrives. The wings are watched through plain pointers,
 * but the zone is held in a Ref because it disappears shortly after opening them.
 */
#include "puzzles/trigger_gate.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/math/quaternion.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "puzzles/open_gate.h"
#include "tests/puzzles/turn_fixture.h"

namespace game::testing {
namespace {

// A zone between two gate wings that open to 80 degrees about y at 60 degrees a second,
// and a ball that walks into the zone.
class TriggerGateTest : public TurnTest {
 protected:
  struct GateSet {
    TriggerGate* zone = nullptr;
    OpenGate* left = nullptr;
    OpenGate* right = nullptr;
    GameObject* ball = nullptr;
  };
  // At x, so several sets stand apart; `scene` is the counter as a scene sets it.
  GateSet BuildSet(const std::string& name, float x, int scene = 0) {
    GateSet set;
    BuildPiece([&](SceneBuilder& b) {
      for (int side : {-1, 1}) {
        // The targets are turned by -80 degrees on the left and 80 on the right, so the wings
        // swing in opposite directions.
        SceneNode target = b.Object(name + "Open" + std::to_string(side))
                               .Rotated({0, 80.0f * static_cast<float>(side), 0});
        SceneNode sound = b.Object(name + "Sound" + std::to_string(side)).Inactive();
        (side < 0 ? set.left : set.right) = b.Object(name + "Gate" + std::to_string(side))
                                                .At({x + static_cast<float>(side), 0, 0})
                                                .Add<OpenGate>([&](OpenGate& g) {
                                                  g.targetOpen = target->transform();
                                                  g.gateSound = sound.get();
                                                  g.speed = 6;
                                                });
      }
      SceneNode zone = b.Object(name + "Zone").At({x, 0, 0});
      zone.Add<BoxCollider>([](BoxCollider& c) { c.isTrigger = true; });
      // The zone comes after the loop because its two gate fields are filled from set.left and
      // set.right.
      set.zone = zone.Add<TriggerGate>([&](TriggerGate& t) {
        t.openGate = set.left;
        t.openGate2 = set.right;
        t.oG = scene;
      });
      // Five units up keeps the ball clear of the trigger until a test moves it.
      SceneNode ball = b.Object(name + "Ball").At({x, 5, 0});
      ball.Add<SphereCollider>([](SphereCollider& c) { c.radius = 0.1f; });
      set.ball = ball;
    });
    return set;
  }
  static bool Opening(const GateSet& s) { return s.left->isOpening && s.right->isOpening; }
};

TEST_F(TriggerGateTest, TheGatesOpenOnlyWhileTheCounterStandsAtExactlyOne) {
  struct Case {
    const char* name;
    int scene;  // set on the zone before its first frame: its start sets 0
    int adds;
    bool opens;
  };
  const Case cases[] = {
      {"None", 0, 0, false},
      {"One", 0, 1, true},
      {"Two", 0, 2, false},
      {"SetInScene", 1, 0, false},
  };
  // Raised by 3 before each build, which puts the sets at -3, 0, 3 and 6. Wings stand one unit to
  // either side, so neighbouring sets still have a unit between them, as at -2 and -1.
  float x = -6;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GateSet set = BuildSet(c.name, x += 3, c.scene);
    // Taken while the zone still exists: a Ref turns false once its object is destroyed, which a
    // plain pointer cannot show.
    Ref<TriggerGate> zone = set.zone;
    for (int i = 0; i < c.adds; ++i) set.zone->AddInt();
    set.ball->transform()->SetPosition(set.zone->transform()->position());
    StepFrames(1);
    EXPECT_EQ(Opening(set), c.opens);
    EXPECT_EQ(set.left->gateSound->activeSelf(), c.opens);
    StepSeconds(0.2f);
    EXPECT_EQ(static_cast<bool>(zone), !c.opens) << "an opening zone is gone after 0.1 s";
  }
}

TEST_F(TriggerGateTest, AnOpenedGateSwingsForTwoSecondsAndStaysOpen) {
  GateSet set = BuildSet("G", 0);
  set.zone->AddInt();
  EXPECT_TRUE(set.left->isClosed);
  set.ball->transform()->SetPosition({0, 0, 0});
  StepFrames(1);
  Ref<TriggerGate> zone = set.zone;
  StepFrames(2);
  EXPECT_TRUE(zone) << "gone only once 0.1 s have passed";
  // At 60 degrees a second the 80 degrees take about 1.33 s, so the wings arrive before the
  // opening ends.
  StepSeconds(2);
  for (const OpenGate* gate : {set.left, set.right}) {
    EXPECT_FALSE(gate->isOpening);
    EXPECT_FALSE(gate->isClosed);
    EXPECT_TRUE(gate->gateSound->activeSelf());
  }
  // The left target of -80 degrees reads back as -80 + 360 = 280.
  EXPECT_NEAR(set.left->transform()->eulerAngles().y, 280, 1e-2f);
  EXPECT_NEAR(set.right->transform()->eulerAngles().y, 80, 1e-2f);
  EXPECT_FALSE(zone);
  const Quaternion was = set.right->transform()->rotation();
  StepSeconds(1);
  EXPECT_EQ(set.right->transform()->rotation(), was);
}

}  // namespace
}  // namespace game::testing
