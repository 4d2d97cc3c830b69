// The engine in one page: register a scene, load it, step frames, read the result.
#include <gtest/gtest.h>

#include "engine/core/component.h"
#include "tests/support/engine_test.h"

namespace {

using namespace engine;

// Moves its object one unit a second and says so once it has gone two units.
class Walker : public Component {
 public:
  float speed = 1;  // units per second
  void Start() override { StartRoutine(Announce()); }
  void Update() override {
    transform()->SetPosition(transform()->position() + Vector3(speed * Time::deltaTime(), 0, 0));
  }

 private:
  Routine Announce() {
    co_await WaitUntil([this] { return transform()->position().x >= 2; });
    Debug::Log("{0} arrived", gameObject()->name());
  }
};

using HelloScene = test::EngineTest;

TEST_F(HelloScene, AWalkerArrivesAfterTwoSeconds) {
  SceneManager::Register("Hello",
                         [](Scene&) { GameObject::Create("Walker")->AddComponent<Walker>(); });
  LoadSceneNow("Hello");
  StepSeconds(1.0f);
  EXPECT_FALSE(LogContains("Walker arrived"));
  StepSeconds(1.1f);
  EXPECT_TRUE(LogContains("Walker arrived"));
}

}  // namespace
