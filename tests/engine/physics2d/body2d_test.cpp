/*
 * Steps the 2D simulation and checks what comes back from it: poses written to the transforms,
 * trigger and collision messages, sleep, joints and logged content errors. Body2DTest::Thing gives
 * an object a Recorder2D that writes into the fixture's one shared log, so the tests can compare
 * messages from several objects in the order they arrived. Objects whose messages don't matter
 * come from Make instead. Nothing is simulated until Step or StepSeconds runs, which is why
 * changes are followed by a step before they are checked.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/collision2d.h"
#include "engine/physics2d/joint2d.h"
#include "engine/physics2d/physics_world2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "tests/support/engine_test.h"

namespace {

using engine::Collider2D;
using engine::Rigidbody2D;
using engine::Vector2;
using engine::Vector3;

// Writes the messages its object receives as lines such as "Ball: collision Floor". The log
// pointer must be set before the first message, since Add uses it unchecked; the log belongs to
// the fixture.
struct Recorder2D : engine::Component {
  std::vector<std::string>* log = nullptr;
  void Add(const std::string& s) { log->push_back(gameObject()->name() + ": " + s); }
  void OnTriggerEnter2D(Collider2D* other) override { Add("enter " + other->gameObject()->name()); }
  void OnTriggerExit2D(Collider2D* other) override { Add("exit " + other->gameObject()->name()); }
  void OnCollisionEnter2D(const engine::Collision2D& c) override {
    Add("collision " + c.gameObject->name());
  }
};

class Body2DTest : public test::EngineTest {
 protected:
  // One step is a frame of 0.02 seconds, so 50 steps make a second.
  void Step(int steps = 1) { StepFrames(steps, 0.02f); }
  engine::GameObject* Thing(const std::string& name, Vector3 at) {
    engine::GameObject* go = Make(name);
    go->transform()->SetPosition(at);
    go->AddComponent<Recorder2D>()->log = &log;
    return go;
  }
  bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
  }
  std::vector<std::string> log;
};

TEST_F(Body2DTest, ABodyFallsOntoAStaticBoxAndWritesItsPoseBack) {
  engine::GameObject* floor = Thing("Floor", {0, -3, 0});
  floor->AddComponent<engine::BoxCollider2D>()->size = {10, 1};
  engine::GameObject* ball = Thing("Ball", {0, 0, 4});
  ball->AddComponent<engine::CircleCollider2D>()->radius = 0.5f;
  auto* rb = ball->AddComponent<Rigidbody2D>();
  Step(150);
  std::sort(log.begin(), log.end());  // which side hears first is the simulation's choice
  EXPECT_EQ(log, (std::vector<std::string>{"Ball: collision Floor", "Floor: collision Ball"}));
  // The floor is centred on y = -3 and 1 high, so its top is at -2.5; a ball of radius 0.5 comes
  // to rest with its centre at -2.
  EXPECT_NEAR(ball->transform()->position().y, -2.0f, 0.02f);
  EXPECT_EQ(ball->transform()->position().z, 4.0f);  // the plane keeps its depth
  EXPECT_NEAR(rb->velocity().y, 0.0f, 0.05f);
}

TEST_F(Body2DTest, TriggersFollowTransformWritesAndRestartAfterSwitchingOff) {
  Thing("Zone", {0, 0, 0})->AddComponent<engine::BoxCollider2D>()->isTrigger = true;
  engine::GameObject* probe = Thing("Probe", {5, 0, 0});
  probe->AddComponent<engine::CircleCollider2D>();
  Step();
  probe->transform()->SetPosition({0.5f, 0, 0});
  // Two steps inside the zone, but the expected log holds one enter for each side: staying inside
  // adds no further message.
  Step(2);
  probe->transform()->SetPosition({5, 0, 0});
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"Zone: enter Probe", "Probe: enter Zone",
                                           "Zone: exit Probe", "Probe: exit Zone"}));
  log.clear();
  probe->transform()->SetPosition({0, 0, 0});
  Step();
  // Switching the probe off inside the zone gives no exit message, and switching it on again
  // counts as a new entry. That is why the log below holds two pairs of enters and no exit.
  probe->SetActive(false);
  Step();
  probe->SetActive(true);
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"Zone: enter Probe", "Probe: enter Zone",
                                           "Zone: enter Probe", "Probe: enter Zone"}));
}

TEST_F(Body2DTest, KinematicBodiesMoveByMovePositionAndSleepHolds) {
  engine::GameObject* go = Thing("Lift", {0, 0, 0});
  go->AddComponent<engine::BoxCollider2D>();
  auto* lift = go->AddComponent<Rigidbody2D>();
  lift->SetBodyType(engine::RigidbodyType2D::Kinematic);
  Step();
  lift->MovePosition({1, 2});
  // The move is carried out by the step, not by the call, and leaves no velocity behind.
  Step();
  EXPECT_EQ(go->transform()->position(), Vector3(1, 2, 0));
  EXPECT_EQ(lift->velocity(), Vector2(0, 0));
  Step(5);
  EXPECT_EQ(go->transform()->position(), Vector3(1, 2, 0));  // no gravity on kinematic bodies

  engine::GameObject* d = Thing("Dozer", {10, 0, 0});
  auto* body = d->AddComponent<Rigidbody2D>();
  body->Sleep();
  Step(10);
  EXPECT_TRUE(body->IsSleeping());
  EXPECT_EQ(d->transform()->position(), Vector3(10, 0, 0));
  // The push acts 0.5 to the right of the body's position, so it both lifts the body and turns it;
  // the checks below look for both.
  body->AddForceAtPosition({0, 5}, {10.5f, 0}, engine::ForceMode2D::Impulse);  // wakes it
  Step();
  EXPECT_FALSE(body->IsSleeping());
  EXPECT_GT(d->transform()->position().y, 0.0f);
  EXPECT_NE(body->angularVelocity(), 0.0f);
}

TEST_F(Body2DTest, ARopeOfFiveHingedLinksHangsBelowItsAnchor) {
  // Links of 0.5 hinged end to end, laid out at a slant from an anchor at (0, 5); the air
  // slows them down so the swing dies out.
  const Vector2 anchor(0, 5);
  Rigidbody2D* previous = nullptr;
  std::vector<engine::GameObject*> links;
  for (int i = 0; i < 5; ++i) {
    engine::GameObject* link = Make("Link" + std::to_string(i));
    // Distance from the anchor to the middle of link i: 0.25 for the first, 0.75 for the second,
    // 2.25 for the last. The slant (0.6, -0.8) has length 1, so the first link's middle lies at
    // (0.15, 4.8), and -53.13 degrees turns its long side along that direction.
    const float along = 0.25f + 0.5f * static_cast<float>(i);
    link->transform()->SetPosition({anchor.x + along * 0.6f, anchor.y - along * 0.8f, 0});
    link->transform()->SetEulerAngles({0, 0, -53.13f});
    link->AddComponent<engine::BoxCollider2D>()->size = {0.5f, 0.1f};
    auto* rb = link->AddComponent<Rigidbody2D>();
    rb->SetDrag(2);
    rb->SetAngularDrag(2);
    auto* hinge = link->AddComponent<engine::HingeJoint2D>();
    // The end of the link nearer the anchor, half of its 0.5 length back from the middle.
    hinge->anchor = {-0.25f, 0};
    hinge->connectedBody = previous;  // the first one hangs from the world
    previous = rb;
    links.push_back(link);
  }
  StepSeconds(4, 0.02f);
  float lastY = anchor.y;
  for (engine::GameObject* link : links) {
    const Vector3 p = link->transform()->position();
    SCOPED_TRACE(link->name());
    EXPECT_LT(p.y, lastY);  // each link lower than the one it hangs from
    EXPECT_NEAR(p.x, anchor.x, 0.3f);
    lastY = p.y;
  }
  // Nearly straight down: five links of 0.5 reach about 2.5 below the anchor.
  EXPECT_NEAR(links.back()->transform()->position().y, anchor.y - 2.25f, 0.15f);
  EXPECT_NEAR(links.front()->transform()->position().y, anchor.y - 0.25f, 0.05f);
}

TEST_F(Body2DTest, AHangingBulbKeepsItsDistanceAndAJointToADestroyedBodyComesApart) {
  engine::GameObject* hook = Make("Hook");
  hook->transform()->SetPosition({0, 4, 0});
  auto* hookBody = hook->AddComponent<Rigidbody2D>();
  hookBody->SetBodyType(engine::RigidbodyType2D::Static);
  engine::GameObject* bulb = Make("Bulb");
  bulb->transform()->SetPosition({1, 2, 0});
  bulb->AddComponent<engine::CircleCollider2D>()->radius = 0.2f;
  bulb->AddComponent<Rigidbody2D>();
  auto* cord = bulb->AddComponent<engine::DistanceJoint2D>();
  cord->connectedBody = hookBody;
  Step();
  // The test sets no distance, so the joint has taken it from where the two bodies stood: 1 across
  // and 2 down from the hook, the square root of 5, about 2.236.
  EXPECT_NEAR(cord->distance, std::sqrt(5.0f), 1e-4f);
  StepSeconds(5, 0.02f);
  const Vector3 p = bulb->transform()->position();
  EXPECT_NEAR(Vector3::Distance(p, {0, 4, 0}), std::sqrt(5.0f), 0.02f);
  EXPECT_LT(p.y, 4.0f);

  engine::Destroy(hook);
  Step();
  Step();
  EXPECT_FALSE(cord->isConnected());
  // Two steps have run without the hook, and the broken joint is reported once, not once per step.
  EXPECT_EQ(LogCount("DistanceJoint2D on 'Bulb': its connected body was destroyed"), 1u);
  StepSeconds(1, 0.02f);
  EXPECT_TRUE(Finite(bulb->transform()->position()));
  // More than 1 below its earlier height, which a cord still holding it would hardly allow in a
  // swing that began at rest.
  EXPECT_LT(bulb->transform()->position().y, p.y - 1);  // it falls free
}

TEST_F(Body2DTest, BadContentIsLoggedWithTheObjectsName) {
  engine::GameObject* flat = Make("Flat");
  flat->AddComponent<engine::BoxCollider2D>()->size = {0, 0};
  flat->AddComponent<Rigidbody2D>();
  engine::GameObject* lonely = Make("Lonely");
  lonely->AddComponent<engine::HingeJoint2D>();
  // Three steps give the simulation several chances to meet the same bad content, while the counts
  // below allow one message for each object.
  Step(3);
  EXPECT_EQ(LogCount("BoxCollider2D on 'Flat' has no area"), 1u);
  EXPECT_EQ(LogCount("HingeJoint2D on 'Lonely' needs a Rigidbody2D"), 1u);
  EXPECT_TRUE(Finite(flat->transform()->position()));
  EXPECT_LT(flat->transform()->position().y, 0.0f);  // it still falls, as a body without shape
}

}  // namespace
