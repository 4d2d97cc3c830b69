/*
 * Compares three ways to reach a single shared component. HorvikSingleton only looks for one among
 * the active objects, Singleton makes one if it finds none, and ManagerSingleton also initialises
 * it once and throws later copies away. The tests ask for the instance, then deactivate objects,
 * load another scene or add a second copy, and ask again to see who answers.
 */
#include <gtest/gtest.h>

#include "framework/core/horvik_singleton.h"
#include "framework/core/manager_singleton.h"
#include "framework/core/singleton.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

class SceneService : public HorvikSingleton<SceneService> {};
class SoundService : public Singleton<SoundService> {};
class KeptService : public Singleton<KeptService> {
 public:
  static constexpr SingletonOptions singletonOptions{true};
};
class Manager : public ManagerSingleton<Manager> {
 public:
  static inline int initializes = 0;
  void Initialize() override { ++initializes; }
};

class SingletonTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SceneManager::ClearRegistry();
    // Two empty scenes, so that a test can leave the first and see what survives. One of them has
    // to be loaded before objects are made.
    SceneManager::Register("One", [](Scene&) {});
    SceneManager::Register("Two", [](Scene&) {});
    LoadSceneNow("One");
  }
};

TEST_F(SingletonTest, HorvikSingletonFindsAgainAfterDeactivationAndNeverCreates) {
  EXPECT_EQ(SceneService::Inst(), nullptr);
  EXPECT_EQ(SceneService::Inst(), nullptr) << "asked again: still nothing, nothing made";
  SceneService* a = Make("A")->AddComponent<SceneService>();
  SceneService* b = Make("B")->AddComponent<SceneService>();
  EXPECT_EQ(SceneService::Inst(), a);
  // An instance found earlier must not go on being handed out once its object is inactive: the
  // answer moves to B, then to null, and back to A when that one returns.
  a->gameObject()->SetActive(false);
  EXPECT_EQ(SceneService::Inst(), b);
  b->gameObject()->SetActive(false);
  EXPECT_EQ(SceneService::Inst(), nullptr);
  a->gameObject()->SetActive(true);
  EXPECT_EQ(SceneService::Inst(), a);
}

TEST_F(SingletonTest, SingletonCreatesOneInTheCurrentSceneWhenNoneExists) {
  SoundService* s = SoundService::Instance();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->gameObject()->name(), "(singleton) SoundService");
  EXPECT_EQ(SoundService::Instance(), s);
  EXPECT_EQ(FindObjectsOfType<SoundService>().size(), 1u);
  LoadSceneNow("Two");
  SoundService* next = SoundService::Instance();
  EXPECT_NE(next, nullptr);
  // The scene's name is checked rather than the pointer, because a new object may be given the
  // address of the freed one.
  EXPECT_EQ(next->gameObject()->scene()->name(), "Two") << "the old one died with its scene";
}

TEST_F(SingletonTest, SingletonOptionsKeepACreatedInstanceAcrossLoads) {
  Ref<KeptService> kept = KeptService::Instance();
  LoadSceneNow("Two");
  EXPECT_TRUE(kept);
  EXPECT_EQ(KeptService::Instance(), kept.get());
  EXPECT_EQ(KeptService::singletonOptions.ToString(), "[DontDestroyOnLoad:True]");
}

TEST_F(SingletonTest, SingletonWithTwoInstancesLogsBothAndCreatesNothing) {
  SoundService* a = Make("A")->AddComponent<SoundService>();
  SoundService* b = Make("B")->AddComponent<SoundService>();
  SoundService* got = SoundService::Instance();
  // Either instance will do as the answer. What counts is the log, one general error and then one
  // for each instance, and that no third one is made.
  EXPECT_TRUE(got == a || got == b);
  std::vector<std::string> errors = LogLines(LogType::Error);
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_EQ(errors[0],
            "[Singleton] Something went really wrong - there should never be more than 1 "
            "singleton! Reopening the "
            "scene might fix it.");
  EXPECT_EQ(errors[1], "Multiple singletons of type SoundService detected. Found on A");
  EXPECT_EQ(errors[2], "Multiple singletons of type SoundService detected. Found on B");
  EXPECT_EQ(FindObjectsOfType<SoundService>().size(), 2u);
}

TEST_F(SingletonTest, ManagerSingletonIsMadeOnceInitialisedOnceAndKept) {
  Manager* m = nullptr;
  for (int frame = 0; frame < 3; ++frame) {
    Manager* now = Manager::Instance();
    if (!m) m = now;
    EXPECT_EQ(now, m);
    StepFrames(1);
  }
  // The manager survives the load without setting any options, whereas a Singleton does so only
  // when its options ask for it.
  LoadSceneNow("Two");
  EXPECT_EQ(Manager::Instance(), m);
  EXPECT_EQ(Manager::initializes, 1);
  EXPECT_EQ(m->gameObject()->name(), "(singleton) Manager");
}

TEST_F(SingletonTest, ALaterManagerIsDestroyedAndNotInitialised) {
  Manager* first = Manager::Instance();
  GameObject* second = Make("Second");
  Manager* late = second->AddComponent<Manager>();
  // The late copy is disabled as soon as it is added but destroyed only within the next frame. The
  // Ref watches the game object, so its turning null shows that the whole object went and not just
  // the component.
  EXPECT_FALSE(late->enabled());
  Ref<GameObject> ref = second;
  StepFrames(1);
  EXPECT_FALSE(ref);
  EXPECT_EQ(Manager::Instance(), first);
  EXPECT_EQ(Manager::initializes, 1);
}

}  // namespace
}  // namespace game
