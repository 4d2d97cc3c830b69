/*
 * Checks when components get their callbacks and in what order, from scene build and run-time
 * attach through activation, enabling and destruction to the phases of one frame. Components write
 * entries through the global gLog, which the fixture points at its own log before each test. A
 * test then acts, steps frames and compares the log with the sequence it expects, clearing it
 * first where the setup has left entries behind.
 */
#include <gtest/gtest.h>

#include "engine/core/component.h"
#include "tests/support/engine_test.h"

namespace {

using namespace engine;

// Global so that component structs declared inside a test body can log too; they cannot reach the
// fixture's members.
test::CallLog* gLog = nullptr;

// Records every callback with the object's name.
class Probe : public Component {
 public:
  void Awake() override { Rec("Awake"); }
  void OnEnable() override { Rec("OnEnable"); }
  void Start() override { Rec("Start"); }
  void Update() override { Rec("Update"); }
  void LateUpdate() override { Rec("LateUpdate"); }
  void OnDisable() override { Rec("OnDisable"); }
  void OnDestroy() override { Rec("OnDestroy"); }

 private:
  // Entries read like "Root.Awake", so a test with several probes needs distinct object names.
  void Rec(const char* what) { gLog->Add(gameObject()->name() + "." + what); }
};

class LifecycleTest : public test::EngineTest {
 protected:
  // Runs for every test, since gtest builds a new fixture each time and gLog must follow to the
  // new log.
  void SetUp() override {
    EngineTest::SetUp();
    gLog = &log;
  }
  test::CallLog log;
};

TEST_F(LifecycleTest, SceneBuildRunsNoCallbackUntilTheHierarchyIsInPlace) {
  SceneManager::Register("Built", [this](Scene&) {
    GameObject* root = GameObject::Create("Root");
    root->AddComponent<Probe>();
    EXPECT_TRUE(log.calls.empty()) << "Awake ran during the build";
    GameObject* child = GameObject::Create("Child");
    child->transform()->SetParent(root->transform(), false);
    child->AddComponent<Probe>();
    GameObject* off = GameObject::Create("Off");
    // Switched off before the Probe is attached, so "Off" must appear in neither list below.
    off->SetActive(false);
    off->AddComponent<Probe>();
  });
  LoadSceneNow("Built");
  // Awake and OnEnable come as a pair per object, parent first. The frame phases further down
  // differ: every Start runs before the first Update.
  EXPECT_EQ(log.calls, (std::vector<std::string>{"Root.Awake", "Root.OnEnable", "Child.Awake",
                                                 "Child.OnEnable"}));
  log.Clear();
  StepFrames(1);
  EXPECT_EQ(log.calls,
            (std::vector<std::string>{"Root.Start", "Child.Start", "Root.Update", "Child.Update",
                                      "Root.LateUpdate", "Child.LateUpdate"}));
}

TEST_F(LifecycleTest, AddComponentAtRunTimeWakesAtOnceAndStartsNextFrame) {
  GameObject* go = Make("A");
  go->AddComponent<Probe>();
  EXPECT_EQ(log.calls, (std::vector<std::string>{"A.Awake", "A.OnEnable"}));
  log.Clear();
  StepFrames(1);
  // The same frame also logs Update and LateUpdate, so only the first entry is compared.
  EXPECT_EQ(log.calls.front(), "A.Start");
}

TEST_F(LifecycleTest, SetActiveRunsTheSubtreeCallbacksInsideTheCall) {
  GameObject* parent = Make("P");
  parent->AddComponent<Probe>();
  GameObject* child = Make("C", parent);
  child->AddComponent<Probe>();
  // Gets the Starts out of the way, so that after the Clear the log holds nothing but what
  // SetActive causes.
  StepFrames(1);
  log.Clear();

  parent->SetActive(false);
  EXPECT_EQ(log.calls, (std::vector<std::string>{"P.OnDisable", "C.OnDisable"}));
  EXPECT_FALSE(child->activeInHierarchy());
  // The child keeps its own flag while its parent is off, which is why switching the parent on
  // brings the child back.
  EXPECT_TRUE(child->activeSelf());
  log.Clear();
  StepFrames(1);
  EXPECT_TRUE(log.calls.empty()) << "inactive objects got frame callbacks";

  parent->SetActive(true);
  EXPECT_EQ(log.calls, (std::vector<std::string>{"P.OnEnable", "C.OnEnable"}));
}

// Frames alone never wake the component; the first SetActive(true) does, before it returns.
TEST_F(LifecycleTest, AwakeWaitsUntilTheObjectIsFirstActive) {
  GameObject* go = Make("Late");
  go->SetActive(false);
  go->AddComponent<Probe>();
  EXPECT_TRUE(log.calls.empty());
  StepFrames(2);
  EXPECT_TRUE(log.calls.empty());
  go->SetActive(true);
  EXPECT_EQ(log.calls, (std::vector<std::string>{"Late.Awake", "Late.OnEnable"}));
}

// Disabling right after the attach runs OnDisable at once and holds Start back for three frames.
// Enabling runs OnEnable at once, and Start follows in the next frame, ahead of that frame's
// Update.
TEST_F(LifecycleTest, StartWaitsWhileTheComponentIsDisabled) {
  GameObject* go = Make("S");
  Probe* p = go->AddComponent<Probe>();
  p->SetEnabled(false);
  StepFrames(3);
  EXPECT_EQ(log.calls, (std::vector<std::string>{"S.Awake", "S.OnEnable", "S.OnDisable"}));
  log.Clear();
  p->SetEnabled(true);
  StepFrames(1);
  EXPECT_EQ(log.calls,
            (std::vector<std::string>{"S.OnEnable", "S.Start", "S.Update", "S.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrame) {
  GameObject* parent = Make("P");
  parent->AddComponent<Probe>();
  GameObject* child = Make("C", parent);
  child->AddComponent<Probe>();
  Ref<GameObject> parentRef = parent;
  Ref<GameObject> childRef = child;
  StepFrames(1);
  log.Clear();

  Destroy(parent);
  EXPECT_TRUE(parentRef) << "destroyed before the end of the frame";
  EXPECT_TRUE(log.calls.empty());
  StepFrames(1);
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRef);
  // Destroy only marks the parent: both objects still get the whole frame, then go one object at a
  // time, parent first. The child was never named in the call.
  std::vector<std::string> expected{"P.Update",    "C.Update",    "P.LateUpdate", "C.LateUpdate",
                                    "P.OnDisable", "P.OnDestroy", "C.OnDisable",  "C.OnDestroy"};
  EXPECT_EQ(log.calls, expected);
}

TEST_F(LifecycleTest, DestroyImmediateInsideUpdateIsSafeForLaterComponents) {
  // A component that destroys the next object while the frame walks the list.
  struct Killer : Component {
    // In the second frame the victim is gone and get() gives null, so the test also passes a null
    // to DestroyImmediate.
    Ref<GameObject> victim;
    void Update() override { DestroyImmediate(victim.get()); }
  };
  GameObject* a = Make("A");
  GameObject* b = Make("B");
  b->AddComponent<Probe>();
  // The Probe is attached before the Killer, yet A was created before B, and the test relies on A
  // updating first.
  a->AddComponent<Killer>()->victim = b;
  StepFrames(1);  // starts; Killer's Update destroys B before B's Update
  StepFrames(1);
  for (const auto& c : log.calls) EXPECT_NE(c, "B.Update");
  EXPECT_EQ(log.calls.back(), "B.OnDestroy");
}

TEST_F(LifecycleTest, StartsThatAddComponentsAllRunInTheSameFrame) {
  // Each link adds the next in its Start: far more passes than any fixed cap.
  struct Link : Component {
    int left = 0;
    void Start() override {
      gLog->Add("Start");
      // AddComponent returns before the new link's Start runs, so left can still be set here and
      // Start will read it.
      if (left > 0) gameObject()->AddComponent<Link>()->left = left - 1;
    }
  };
  // Links run with left = 199 down to 0, which makes 200 Starts.
  Make("Chain")->AddComponent<Link>()->left = 199;
  StepFrames(1);
  EXPECT_EQ(log.calls.size(), 200u);
}

TEST_F(LifecycleTest, FixedUpdateRunsOncePerFixedStep) {
  struct FixedProbe : Component {
    void FixedUpdate() override { gLog->Add("F.FixedUpdate"); }
  };
  GameObject* go = Make("F");
  go->AddComponent<FixedProbe>();
  StepFrames(1, 0.02f);  // Start frame: one fixed step fits
  StepFrames(1, 0.05f);  // two more fit (0.06 total)
  // 0.02 s and 0.05 s add up to 0.07 s, room for three steps of 0.02 s with 0.01 s left over.
  std::size_t fixed = std::count(log.calls.begin(), log.calls.end(), "F.FixedUpdate");
  EXPECT_EQ(fixed, 3u);
}

TEST_F(LifecycleTest, FrameOrderPhasesRunInTheDocumentedOrder) {
  // Hooks of every phase and the component callbacks, in one frame.
  struct Order : Component {
    void FixedUpdate() override { gLog->Add("FixedUpdate"); }
    void Update() override { gLog->Add("Update"); }
    void LateUpdate() override { gLog->Add("LateUpdate"); }
    void Start() override {
      gLog->Add("Start");
      StartRoutine(Loop());
    }
    Routine Loop() {
      for (;;) {
        // The first pass suspends here inside Start, so "Routine" is first logged one frame later.
        co_await NextFrame();
        gLog->Add("Routine");
      }
    }
  };
  Make("O")->AddComponent<Order>();
  for (auto [phase, name] : std::vector<std::pair<Engine::Phase, std::string>>{
           {Engine::Phase::Input, "Input"},
           {Engine::Phase::FixedStep, "Physics"},
           {Engine::Phase::PointerOver, "PointerOver"},
           {Engine::Phase::Animators, "Animators"},
           {Engine::Phase::Audio, "Audio"},
           {Engine::Phase::Layout, "Layout"},
           {Engine::Phase::Render, "Render"},
           {Engine::Phase::EndOfFrame, "EndOfFrame"}}) {
    // Captures name by value, because the hook outlives this pass of the loop.
    engine_->AddHook(phase, [name] { gLog->Add(name); });
  }
  // A warm-up frame takes Start and the routine's first suspension; the one measured next is an
  // ordinary frame. At 0.02 s it holds one fixed step, hence a single FixedUpdate.
  StepFrames(1, 0.02f);
  log.Clear();
  StepFrames(1, 0.02f);
  EXPECT_EQ(log.calls, (std::vector<std::string>{"Input", "FixedUpdate", "Physics", "PointerOver",
                                                 "Update", "Routine", "Animators", "LateUpdate",
                                                 "Audio", "Layout", "Render", "EndOfFrame"}));
}

}  // namespace
