/*
 * Checks the trigger and collision messages colliders exchange, and the motion of rigid bodies,
 * over fixed steps of 0.02 s. A test changes transforms, colliders or active state, then steps;
 * contacts are compared with those of the step before, and recorders on both sides write to one
 * log. Clearing that log between phases leaves only the messages of the phase being checked.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "tests/support/engine_test.h"

namespace {

using engine::Collider;
using engine::Vector3;

// Records the physics messages its object receives, as "Kind Other".
struct Recorder : engine::Component {
  // Has to be set right after the component is added, as Add uses it unchecked.
  std::vector<std::string>* log = nullptr;
  void Add(const std::string& what) { log->push_back(gameObject()->name() + ": " + what); }
  void OnTriggerEnter(Collider* other) override { Add("enter " + other->gameObject()->name()); }
  void OnTriggerStay(Collider* other) override { Add("stay " + other->gameObject()->name()); }
  void OnTriggerExit(Collider* other) override { Add("exit " + other->gameObject()->name()); }
  // The collision names the other object, so the crate's entry reads "Crate: collision Floor".
  void OnCollisionEnter(const engine::Collision& c) override {
    Add("collision " + c.gameObject->name());
  }
};

class TriggerTest : public test::EngineTest {
 protected:
  // A trigger zone at the origin and a ball that code moves by its transform alone.
  void SetUp() override {
    EngineTest::SetUp();
    zone = Make("Zone");
    // Only the zone is a trigger and neither side has a Rigidbody: one trigger in the pair is
    // enough for messages to both.
    zone->AddComponent<engine::BoxCollider>()->isTrigger = true;
    zone->AddComponent<Recorder>()->log = &log;
    ball = Make("Ball");
    // Starts out of reach, so no contact exists until a test moves the ball.
    ball->transform()->SetPosition({5, 0, 0});
    ballCollider = ball->AddComponent<engine::SphereCollider>();
    ball->AddComponent<Recorder>()->log = &log;
  }
  // One fixed step per frame: 0.02 s frames.
  void Step() { StepFrames(1, 0.02f); }
  void MoveBall(float x) { ball->transform()->SetPosition({x, 0, 0}); }

  engine::GameObject* zone = nullptr;
  engine::GameObject* ball = nullptr;
  engine::SphereCollider* ballCollider = nullptr;
  std::vector<std::string> log;
};

TEST_F(TriggerTest, EnterStayExitFollowTransformWrites) {
  Step();
  EXPECT_TRUE(log.empty());
  MoveBall(0.8f);  // the sphere reaches into the box
  Step();
  // The first step with an overlap reports enter, the next one stay.
  Step();
  MoveBall(5);
  Step();
  // The exit came in the step before; this one must add nothing.
  Step();
  EXPECT_EQ(log,
            (std::vector<std::string>{"Zone: enter Ball", "Ball: enter Zone", "Zone: stay Ball",
                                      "Ball: stay Zone", "Zone: exit Ball", "Ball: exit Zone"}));
}

TEST_F(TriggerTest, SwitchingOffDropsTheContactSilentlyAndOnReportsEnterAgain) {
  MoveBall(0);
  Step();
  log.clear();
  ball->SetActive(false);
  // The contact is dropped in this step, which is why switching on again gives enter and not stay.
  Step();
  EXPECT_TRUE(log.empty()) << "no exit when an object is switched off";
  ball->SetActive(true);
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"Zone: enter Ball", "Ball: enter Zone"}));

  log.clear();
  ballCollider->SetEnabled(false);
  Step();
  ballCollider->SetEnabled(true);
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"Zone: enter Ball", "Ball: enter Zone"}));
  // Off and on between two steps counts too: the contact starts over.
  log.clear();
  ballCollider->SetEnabled(false);
  ballCollider->SetEnabled(true);
  // The overlap looks the same as at the last step, yet enter is expected and not stay: the toggle
  // itself ends the contact.
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"Zone: enter Ball", "Ball: enter Zone"}));
}

// What counts of overlaps rely on: a parent switched off with a zone and what it holds
// sends no exit, and switched on sends one enter per overlap, so a count that starts
// from zero on enable neither doubles nor misses.
TEST_F(TriggerTest, AParentSwitchedOffSendsNoExitAndOnAnEnterPerOverlap) {
  engine::GameObject* room = Make("Room");
  zone->transform()->SetParent(room->transform());
  engine::GameObject* other = Make("Other", room);
  other->AddComponent<engine::SphereCollider>();
  other->AddComponent<Recorder>()->log = &log;
  ball->transform()->SetParent(room->transform());
  // Placed after the parenting, in world space, so the ball is at the zone's centre whatever its
  // parent.
  MoveBall(0);
  // Overlaps the ball too, but both are solid, so that pair adds no trigger messages.
  other->transform()->SetPosition({-0.2f, 0, 0});
  Step();
  log.clear();
  room->SetActive(false);
  Step();
  Step();
  EXPECT_TRUE(log.empty()) << "no exit while the room goes";
  room->SetActive(true);
  Step();
  // Finding the text at position 0 makes this a prefix test. Only the number of enters is checked,
  // not which object comes first.
  const auto enters = std::count_if(
      log.begin(), log.end(), [](const std::string& l) { return l.rfind("Zone: enter", 0) == 0; });
  EXPECT_EQ(enters, 2) << "one enter for each thing in the zone";
  EXPECT_EQ(std::count(log.begin(), log.end(), "Zone: exit Ball"), 0);
}

TEST_F(TriggerTest, MessagesComeInTheFixedStepBeforeUpdate) {
  struct Order : engine::Component {
    std::vector<std::string>* log = nullptr;
    void FixedUpdate() override { log->push_back("Zone: fixed update"); }
    void Update() override { log->push_back("Zone: update"); }
  };
  zone->AddComponent<Order>()->log = &log;
  // Leaves the start-up frame out of the log, so that the comparison below covers exactly one
  // frame.
  Step();  // Start runs
  log.clear();
  MoveBall(0);
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"Zone: fixed update", "Zone: enter Ball",
                                           "Ball: enter Zone", "Zone: update"}));
}

TEST_F(TriggerTest, SolidCollidersAloneSendNoTriggerMessages) {
  // Undoes the trigger flag from SetUp. The empty log also rules out collision messages: neither
  // solid side has a Rigidbody.
  zone->GetComponent<engine::BoxCollider>()->isTrigger = false;
  MoveBall(0);
  Step();
  EXPECT_TRUE(log.empty());
}

TEST_F(TriggerTest, AHandlerThatDestroysTheOtherSideIsSafe) {
  struct Destroyer : engine::Component {
    // Destroys the ball while its contact is still being reported. The zone's recorder has its
    // line, but the ball's own enter must not be sent to a destroyed object.
    void OnTriggerEnter(Collider* other) override { engine::DestroyImmediate(other->gameObject()); }
  };
  zone->AddComponent<Destroyer>();
  MoveBall(0);
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"Zone: enter Ball"}));
  Step();
  // After another step the world holds no contact that refers to the destroyed ball.
  EXPECT_EQ(engine::PhysicsWorld::Get().contactCount(), 0u);
}

TEST_F(TriggerTest, AFallingBodyStopsOnAStaticBoxWithOneCollisionEnter) {
  engine::GameObject* floor = Make("Floor");
  floor->transform()->SetPosition({0, -5, 0});
  floor->AddComponent<engine::BoxCollider>()->size = {10, 1, 10};
  floor->AddComponent<Recorder>()->log = &log;
  engine::GameObject* crate = Make("Crate");
  crate->transform()->SetPosition({0, 0, 0});
  crate->AddComponent<engine::BoxCollider>();
  crate->AddComponent<Recorder>()->log = &log;
  auto* body = crate->AddComponent<engine::Rigidbody>();
  // The zone sits where the crate starts and would add trigger messages to the log.
  zone->SetActive(false);
  ball->SetActive(false);

  // 150 steps, enough for the crate to fall 4 units and then lie still; resting contact must not
  // repeat the collision message.
  StepSeconds(3, 0.02f);
  EXPECT_EQ(log, (std::vector<std::string>{"Crate: collision Floor", "Floor: collision Crate"}));
  // It rests on the floor's top face (y -4.5) with its half size of 0.5.
  EXPECT_NEAR(crate->transform()->position().y, -4.0f, 2e-3f);
  EXPECT_EQ(body->velocity, Vector3());
}

TEST_F(TriggerTest, BodiesIntegrateForcesAndNeverSpreadNaN) {
  zone->SetActive(false);
  auto* body = ball->AddComponent<engine::Rigidbody>();
  // With gravity off, the push and the spin below are the only influences.
  body->useGravity = false;
  body->mass = 4;
  // An impulse is divided by the mass: 4 / 4 = 1.
  body->AddForce({4, 0, 0}, engine::ForceMode::Impulse);        // 1 m/s at once
  body->AddTorque({0, 0, 2}, engine::ForceMode::Acceleration);  // mass plays no part
  Step();
  EXPECT_FLOAT_EQ(body->velocity.x, 1.0f);
  // The spin gains 2 * 0.02 = 0.04 in one step, then damping divides it by 1 + 0.05 * 0.02 =
  // 1.001, giving about 0.03996.
  EXPECT_NEAR(body->angularVelocity.z, 0.04f / (1 + 0.05f * 0.02f), 1e-6f);
  // The position uses the velocity already updated in this step: 5 + 1 * 0.02.
  EXPECT_NEAR(ball->transform()->position().x, 5.02f, 1e-5f);

  body->velocity = {std::nanf(""), 0, 0};
  Step();
  EXPECT_TRUE(LogContains("Rigidbody on 'Ball' has a non-finite"));
  // A non-finite velocity is reset to zero before it can reach the transform, so the ball stays
  // where it was.
  EXPECT_EQ(body->velocity, Vector3());
  EXPECT_NEAR(ball->transform()->position().x, 5.02f, 1e-5f);
}

}  // namespace
