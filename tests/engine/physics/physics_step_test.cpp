#include <string>
#include <utility>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/sphere_collider.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/circle_collider2d.h"
#include "tests/support/engine_test.h"

namespace {

using engine::Collider;
using engine::Collider2D;

struct Recorder : engine::Component {
  std::vector<std::string>* log = nullptr;
  void Add(const std::string& s) { log->push_back(gameObject()->name() + ": " + s); }
  void FixedUpdate() override { Add("fixed update"); }
  void OnTriggerEnter(Collider* other) override { Add("enter " + other->gameObject()->name()); }
  void OnTriggerExit(Collider* other) override { Add("exit " + other->gameObject()->name()); }
  void OnTriggerEnter2D(Collider2D* other) override {
    Add("enter2D " + other->gameObject()->name());
  }
};

class PhysicsStepTest : public test::EngineTest {
 protected:
  void Step() { StepFrames(1, 0.02f); }
  engine::GameObject* Thing(const std::string& name, float x) {
    engine::GameObject* go = Make(name);
    go->transform()->SetPosition({x, 0, 0});
    return go;
  }
  // An overlapping pair of triggers in 2D and one in 3D; the scene makes them in the
  // given order. Only the 3D zone records, with a fixed update to mark the step.
  void MakePairs(bool flatFirst) {
    auto flat = [&] {
      Thing("Zone2D", 0)->AddComponent<engine::BoxCollider2D>()->isTrigger = true;
      Thing("Probe2D", 0.2f)->AddComponent<engine::CircleCollider2D>();
    };
    auto deep = [&] {
      Thing("Zone3D", 0)->AddComponent<engine::BoxCollider>()->isTrigger = true;
      Thing("Probe3D", 0.2f)->AddComponent<engine::SphereCollider>();
    };
    if (flatFirst) {
      flat();
      deep();
    } else {
      deep();
      flat();
    }
    for (const char* name : {"Zone2D", "Zone3D"})
      engine::GameObject::Find(name)->AddComponent<Recorder>()->log = &log;
  }
  std::vector<std::string> log;
};

class PhysicsStepOrderTest : public PhysicsStepTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PhysicsStepOrderTest, TheThreeDimensionalWorldGoesFirstWhicheverWasMadeFirst) {
  const bool flatFirst = GetParam();
  MakePairs(flatFirst);
  Step();
  // Fixed updates in hierarchy order, then the 3D world's messages, then the 2D world's.
  std::vector<std::string> expected = {"Zone2D: fixed update", "Zone3D: fixed update"};
  if (!flatFirst) std::swap(expected[0], expected[1]);
  expected.insert(expected.end(), {"Zone3D: enter Probe3D", "Zone2D: enter2D Probe2D"});
  EXPECT_EQ(log, expected);
}

INSTANTIATE_TEST_SUITE_P(MadeFirst, PhysicsStepOrderTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "Flat" : "Deep");
                         });

// A world with no body and no trigger skips its pass; nothing that happens meanwhile may
// get lost when one appears.
TEST_F(PhysicsStepTest, IdleStepsLoseNoChangeWhenATriggerAppears) {
  engine::GameObject* wall = Thing("Wall", 0);
  auto* box = wall->AddComponent<engine::BoxCollider>();
  wall->AddComponent<Recorder>()->log = &log;
  engine::GameObject* flatWall = Thing("FlatWall", 0);
  auto* flatBox = flatWall->AddComponent<engine::BoxCollider2D>();
  flatWall->AddComponent<Recorder>()->log = &log;
  engine::GameObject* probe = Thing("Probe", 5);
  probe->AddComponent<engine::SphereCollider>();
  probe->AddComponent<engine::CircleCollider2D>();
  Step();
  probe->transform()->SetPosition({0.2f, 0, 0});  // moved while nothing could trigger
  Step();
  log.clear();
  box->isTrigger = true;
  flatBox->isTrigger = true;
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"Wall: fixed update", "FlatWall: fixed update",
                                           "Wall: enter Probe", "FlatWall: enter2D Probe"}));
  // Turned solid while touching: the contact ends with an exit, though no trigger is left.
  log.clear();
  box->isTrigger = false;
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"Wall: fixed update", "FlatWall: fixed update",
                                           "Wall: exit Probe"}));
  EXPECT_EQ(engine::PhysicsWorld::Get().contactCount(), 0u);
}

}  // namespace
