#include <functional>
#include <string>
#include <vector>

#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/polygon_collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "tests/support/engine_test.h"

namespace {

using engine::Collider2D;
using engine::GameObject;
using engine::Vector2;

struct Recorder2D : engine::Component {
  std::vector<std::string>* log = nullptr;
  void OnTriggerEnter2D(Collider2D* other) override {
    log->push_back(gameObject()->name() + ": enter " + other->gameObject()->name());
  }
  void OnTriggerExit2D(Collider2D* other) override {
    log->push_back(gameObject()->name() + ": exit " + other->gameObject()->name());
  }
};

// Static colliders keep their fixtures between steps while nothing about them changes. A
// trigger zone (a unit square, Root / Rig / Zone) and a small probe 3 units to its right;
// each change must reach the simulation and bring them together.
class FixtureSync2DTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    root = Make("Root");
    rig = Make("Rig", root);
    zoneObject = Make("Zone", rig);
    zone = zoneObject->AddComponent<engine::PolygonCollider2D>();
    zone->isTrigger = true;
    zoneObject->AddComponent<Recorder2D>()->log = &log;
    GameObject* p = Make("Probe");
    p->transform()->SetPosition({3, 0, 0});
    probe = p->AddComponent<engine::CircleCollider2D>();
    probe->radius = 0.25f;
  }
  void Step() { StepFrames(1, 0.02f); }

 public:  // the cases below change these
  GameObject* root = nullptr;
  GameObject* rig = nullptr;
  GameObject* zoneObject = nullptr;
  engine::PolygonCollider2D* zone = nullptr;
  engine::CircleCollider2D* probe = nullptr;
  std::vector<std::string> log;
};

TEST_F(FixtureSync2DTest, EveryChangeOfAStaticColliderReachesTheTriggerPass) {
  struct Case {
    const char* change;
    std::function<void(FixtureSync2DTest&)> apply;
  };
  const std::vector<Case> cases = {
      {"the parent moves",
       [](auto& t) {
         t.rig->transform()->SetLocalPosition({3, 0, 0});
       }},
      {"the grandparent grows",
       [](auto& t) {
         t.root->transform()->SetLocalScale({6, 1, 1});
       }},
      {"the zone's offset",
       [](auto& t) {
         t.zone->offset = {3, 0};
       }},
      {"the zone's outline",
       [](auto& t) {
         t.zone->SetPath(0, {{2.5f, -0.5f}, {3.5f, -0.5f}, {3.5f, 0.5f}});
       }},
      {"the probe's radius", [](auto& t) { t.probe->radius = 3; }},
      {"the zone under the probe's object",
       [](auto& t) { t.zoneObject->transform()->SetParent(t.probe->transform(), false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    TearDown();  // a fresh scene per case
    log.clear();
    SetUp();
    Step();
    Step();
    ASSERT_TRUE(log.empty());
    c.apply(*this);
    Step();
    EXPECT_EQ(log, std::vector<std::string>{"Zone: enter Probe"});
  }
}

TEST_F(FixtureSync2DTest, ABodyAboveKeptFixturesTakesThemOver) {
  probe->transform()->SetParent(rig->transform(), true);
  zone->offset = {3, 0};
  Step();
  ASSERT_EQ(log, std::vector<std::string>{"Zone: enter Probe"});
  Step();
  log.clear();
  // Both now ride one body, and parts of one body never trigger each other.
  rig->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
  Step();
  EXPECT_EQ(log, std::vector<std::string>{"Zone: exit Probe"});
  log.clear();
  engine::DestroyImmediate(rig->GetComponent<engine::Rigidbody2D>());
  Step();
  EXPECT_EQ(log, std::vector<std::string>{"Zone: enter Probe"});
}

}  // namespace
