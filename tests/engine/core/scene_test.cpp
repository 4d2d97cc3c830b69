/*
 * Exercises scene loading, unloading and object survival through the public scene calls. The
 * fixture registers three small scenes whose root carries a Marker, and each Marker writes its
 * wake-up and destruction into one shared event list. Tests ask for a load or unload, step frames
 * so that the request takes effect, then compare scene state and the exact order of events. Many
 * of them clear the list after their setup, so that only the change under test is left in it.
 */
#include <gtest/gtest.h>

#include "engine/core/component.h"
#include "engine/resources/resources.h"
#include "tests/support/engine_test.h"

namespace {

using namespace engine;

// Points at the running test's own list. Marker uses it without a null check, so it must be set
// before any Marker wakes.
std::vector<std::string>* gEvents = nullptr;

class Marker : public Component {
 public:
  void Awake() override { gEvents->push_back(gameObject()->name() + ".Awake"); }
  void OnDestroy() override { gEvents->push_back(gameObject()->name() + ".OnDestroy"); }
};

class SceneTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    gEvents = &events;
    SceneManager::ClearRegistry();
    // The order here fixes the build indices, counted from 0 after the registry is cleared: Level
    // is 1 and Extra is 2. The lambda copies the name because it runs at load time, after the loop
    // variable is gone.
    for (std::string name : {"Start", "Level", "Extra"}) {
      SceneManager::Register(
          name, [name](Scene&) { GameObject::Create(name + "Root")->AddComponent<Marker>(); });
    }
  }
  std::vector<std::string> events;
};

TEST_F(SceneTest, SingleLoadReplacesTheScenesAtTheEndOfTheFrame) {
  LoadSceneNow("Start");
  Ref<GameObject> startRoot = GameObject::Find("StartRoot");
  ASSERT_TRUE(startRoot);
  // Drops "StartRoot.Awake", so the later comparison sees only what the Level load causes.
  events.clear();

  SceneManager::LoadScene("Level");
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Start")
      << "the load must wait for the end of the frame";
  StepFrames(1);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Level");
  EXPECT_EQ(SceneManager::GetActiveScene()->buildIndex(), 1);
  EXPECT_EQ(SceneManager::sceneCount(), 1);
  EXPECT_FALSE(startRoot) << "a handle into the unloaded scene must read null";
  EXPECT_EQ(events, (std::vector<std::string>{"StartRoot.OnDestroy", "LevelRoot.Awake"}));
}

TEST_F(SceneTest, LoadByBuildIndex) {
  SceneManager::LoadScene(2);
  // Applies the queued load directly, without stepping a frame.
  engine_->ApplyPendingLoads();
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Extra");
}

TEST_F(SceneTest, AdditiveLoadKeepsTheActiveScene) {
  LoadSceneNow("Start");
  LoadSceneNow("Extra", LoadSceneMode::Additive);
  EXPECT_EQ(SceneManager::sceneCount(), 2);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Start");
  EXPECT_NE(GameObject::Find("StartRoot"), nullptr);
  EXPECT_NE(GameObject::Find("ExtraRoot"), nullptr);
  // Objects made in code go to the active scene.
  EXPECT_EQ(GameObject::Create("Loose")->scene()->name(), "Start");
}

TEST_F(SceneTest, AsyncLoadTakesAtLeastAFrameAndWakesAnAwaitingRoutine) {
  LoadSceneNow("Start");
  struct Loader : Component {
    std::vector<std::string>* log = nullptr;
    Routine Load() {
      AsyncOperation op = SceneManager::LoadSceneAsync("Extra", LoadSceneMode::Additive);
      log->push_back("asked@" + std::to_string(Time::frameCount()) + (op.isDone() ? " done" : ""));
      co_await op;
      log->push_back("loaded@" + std::to_string(Time::frameCount()));
    }
  };
  GameObject* go = GameObject::Create("Loader");
  DontDestroyOnLoad(go);
  auto* loader = go->AddComponent<Loader>();
  loader->log = &events;
  StepFrames(1);
  events.clear();
  loader->StartRoutine(loader->Load());
  // Starting the routine has run it up to its co_await, yet the load is still pending. The count
  // stays 1 although Loader has been moved out of Start, so the scene that keeps survivors is not
  // counted.
  EXPECT_EQ(SceneManager::sceneCount(), 1);
  StepFrames(1);
  EXPECT_EQ(SceneManager::sceneCount(), 2);
  StepFrames(1);
  // The request is made at frame 1, the next step wakes the new scene's root, and the awaiting
  // routine resumes one step later, at frame 3.
  EXPECT_EQ(events, (std::vector<std::string>{"asked@1", "ExtraRoot.Awake", "loaded@3"}));
}

TEST_F(SceneTest, SurvivorsOfALoadKeepTheirState) {
  LoadSceneNow("Start");
  GameObject* keeper = GameObject::Create("Keeper");
  keeper->AddComponent<Marker>();
  GameObject* child = GameObject::Create("KeeperChild");
  child->transform()->SetParent(keeper->transform(), false);
  DontDestroyOnLoad(child);  // the root goes with it, and a warning says so
  EXPECT_TRUE(LogContains("root objects"));
  Ref<GameObject> ref = keeper;
  LoadSceneNow("Level");
  EXPECT_TRUE(ref);
  EXPECT_EQ(ref->scene(), engine_->keepAcrossLoadsScene());
  EXPECT_EQ(GameObject::Find("Keeper/KeeperChild"), child);
  // Counts one entry instead of comparing the whole list, which also holds the events of Start and
  // Level.
  EXPECT_EQ(std::count(events.begin(), events.end(), "Keeper.OnDestroy"), 0);
}

TEST_F(SceneTest, UnknownSceneLogsAndChangesNothing) {
  LoadSceneNow("Start");
  SceneManager::LoadScene("Nowhere");
  AsyncOperation op = SceneManager::LoadSceneAsync("Nowhere");
  SceneManager::LoadScene(99);
  StepFrames(1);
  EXPECT_TRUE(op.isDone());
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Start");
  EXPECT_NE(GameObject::Find("StartRoot"), nullptr);
  // One error for each bad request: two by name and one by index.
  EXPECT_EQ(LogLines(LogType::Error).size(), 3u);
  EXPECT_TRUE(LogContains("Nowhere"));
}

TEST_F(SceneTest, UnloadOfUnusedAssetsIsObservable) {
  EXPECT_EQ(Resources::unloadUnusedAssetsCount(), 0);
  AsyncOperation op = Resources::UnloadUnusedAssets();
  EXPECT_TRUE(op.isDone());
  EXPECT_EQ(Resources::unloadUnusedAssetsCount(), 1);
}

TEST_F(SceneTest, UnloadSceneAsyncRemovesOnlyThatScene) {
  LoadSceneNow("Start");
  LoadSceneNow("Extra", LoadSceneMode::Additive);
  AsyncOperation op = SceneManager::UnloadSceneAsync("Extra");
  StepFrames(1);
  EXPECT_TRUE(op.isDone());
  EXPECT_EQ(SceneManager::sceneCount(), 1);
  EXPECT_EQ(GameObject::Find("ExtraRoot"), nullptr);
  EXPECT_NE(GameObject::Find("StartRoot"), nullptr);
}

TEST_F(SceneTest, ObjectsLeaveTheirSceneInAnyOrderAndUnloadKeepsTheRootOrder) {
  Scene* start = LoadSceneNow("Start");
  std::vector<Ref<GameObject>> made;
  for (int i = 0; i < 6; ++i) {
    GameObject* go = Make("R" + std::to_string(i));
    go->AddComponent<Marker>();
    made.emplace_back(go);
    Make("C" + std::to_string(i), go)->AddComponent<Marker>();
  }
  // StartRoot plus six parents and six children makes 13.
  EXPECT_EQ(start->objectCount(), 13u);
  // Destroying R1 takes C1 with it, and the next line removes only C4, so 13 - 2 - 1 = 10.
  DestroyImmediate(made[1].get());
  DestroyImmediate(made[4]->transform()->GetChild(0)->gameObject());
  EXPECT_EQ(start->objectCount(), 10u);
  for (int i : {0, 2, 3, 4, 5}) EXPECT_TRUE(made[static_cast<std::size_t>(i)]) << i;

  Scene* extra = LoadSceneNow("Extra", LoadSceneMode::Additive);
  // Reparenting across scenes moves the whole subtree: R3 and C3 leave Start (10 - 2 = 8) and join
  // ExtraRoot (1 + 2 = 3).
  made[3]->transform()->SetParent(GameObject::Find("ExtraRoot")->transform());
  EXPECT_EQ(start->objectCount(), 8u);
  EXPECT_EQ(extra->objectCount(), 3u);
  EXPECT_EQ(made[3]->scene(), extra);
  EXPECT_EQ(made[3]->transform()->GetChild(0)->gameObject()->scene(), extra);

  events.clear();
  SceneManager::UnloadSceneAsync("Start");
  StepFrames(1);
  // Roots go in creation order, each parent before its child. The gaps left by R1, C4 and the
  // moved R3 must not reorder the rest.
  EXPECT_EQ(events, (std::vector<std::string>{"StartRoot.OnDestroy", "R0.OnDestroy", "C0.OnDestroy",
                                              "R2.OnDestroy", "C2.OnDestroy", "R4.OnDestroy",
                                              "R5.OnDestroy", "C5.OnDestroy"}));
  EXPECT_TRUE(made[3]);
}

}  // namespace
