// The frame callback lists: who is on them, in which order, and what a callback that
// changes the hierarchy in the middle of a phase does to the rest of the phase.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <utility>

#include "engine/core/component.h"
#include "tests/support/engine_test.h"

namespace {

using namespace engine;

test::CallLog* gLog = nullptr;

// Logs its object's name (and label, when set) on Update and LateUpdate; runs an
// action first when given one.
class Tick : public Component {
 public:
  std::string label;
  std::function<void()> onUpdate;
  void Update() override {
    gLog->Add(Name() + ".Update");
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override { gLog->Add(Name() + ".Late"); }

 private:
  std::string Name() const { return label.empty() ? gameObject()->name() : label; }
};

class Plain : public Component {
 public:
  void Start() override {}
};
class OnlyLate : public Component {
 public:
  void LateUpdate() override {}
};
class Stepper : public Component {
 public:
  void FixedUpdate() override {}
};
// Overrides nothing itself, inherits Update from Tick.
class FromBase : public Tick {};

class FrameCallbackTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    gLog = &log;
  }
  Tick* Ticking(std::string name, GameObject* parent = nullptr) {
    return Make(std::move(name), parent)->AddComponent<Tick>();
  }
  std::vector<std::string> UpdatesOfOneFrame() {
    log.Clear();
    StepFrames(1);
    std::vector<std::string> out;
    for (const auto& c : log.calls) {
      if (c.ends_with(".Update")) out.push_back(c.substr(0, c.size() - 7));
    }
    return out;
  }
  test::CallLog log;
};

using Names = std::vector<std::string>;

TEST_F(FrameCallbackTest, OnlyClassesThatOverrideACallbackAreOnItsList) {
  GameObject* go = Make("Mixed");
  EXPECT_EQ(go->transform()->frameCallbackMask(), 0);
  EXPECT_EQ(go->AddComponent<Plain>()->frameCallbackMask(), 0);
  EXPECT_EQ(go->AddComponent<OnlyLate>()->frameCallbackMask(), 0b100);
  EXPECT_EQ(go->AddComponent<Stepper>()->frameCallbackMask(), 0b001);
  EXPECT_EQ(go->AddComponent<Tick>()->frameCallbackMask(), 0b110);
  EXPECT_EQ(go->AddComponent<FromBase>()->frameCallbackMask(), 0b110);
  StepFrames(1);
  EXPECT_EQ(engine_->callListSize(Engine::FrameCallback::Update), 2u);
  EXPECT_EQ(engine_->callListSize(Engine::FrameCallback::LateUpdate), 3u);
  EXPECT_EQ(engine_->callListSize(Engine::FrameCallback::FixedUpdate), 1u);

  // A copy takes its original's callbacks.
  GameObject* copy = Instantiate(go);
  EXPECT_EQ(copy->GetComponent<OnlyLate>()->frameCallbackMask(), 0b100);
  EXPECT_EQ(copy->GetComponent<Plain>()->frameCallbackMask(), 0);
  StepFrames(1);
  EXPECT_EQ(engine_->callListSize(Engine::FrameCallback::Update), 4u);
}

TEST_F(FrameCallbackTest, OrderFollowsTheHierarchyAfterItChanges) {
  Tick* a = Ticking("A");
  Tick* b = Ticking("B");
  Ticking("B1", b->gameObject());
  Tick* c = Ticking("C");
  EXPECT_EQ(UpdatesOfOneFrame(), (Names{"A", "B", "B1", "C"}));

  c->transform()->SetParent(a->transform());
  EXPECT_EQ(UpdatesOfOneFrame(), (Names{"A", "C", "B", "B1"}));

  Ticking("A0", a->gameObject())->transform()->SetAsFirstSibling();
  EXPECT_EQ(UpdatesOfOneFrame(), (Names{"A", "A0", "C", "B", "B1"}));

  b->transform()->SetSiblingIndex(0);  // a root moves to the front of its scene
  EXPECT_EQ(UpdatesOfOneFrame(), (Names{"B", "B1", "A", "A0", "C"}));

  // The kept scene comes after the loaded ones, whatever the order they were made in.
  DontDestroyOnLoad(b->gameObject());
  SceneManager::Register("Extra", [](Scene&) { GameObject::Create("X")->AddComponent<Tick>(); });
  LoadSceneNow("Extra", LoadSceneMode::Additive);
  EXPECT_EQ(UpdatesOfOneFrame(), (Names{"A", "A0", "C", "X", "B", "B1"}));
}

TEST_F(FrameCallbackTest, SwitchesDuringAPhaseCountAtEachComponentsTurn) {
  Tick* a = Ticking("A");
  Tick* enabledLater = Ticking("B");
  Tick* disabledLater = Ticking("C");
  Tick* reactivated = Ticking("D");
  StepFrames(1);  // all started
  enabledLater->SetEnabled(false);
  reactivated->gameObject()->SetActive(false);
  EXPECT_EQ(UpdatesOfOneFrame(), (Names{"A", "C"}));

  a->onUpdate = [&] {
    enabledLater->SetEnabled(true);
    disabledLater->SetEnabled(false);
    reactivated->gameObject()->SetActive(true);
  };
  log.Clear();
  StepFrames(1);
  // A component switched on before its turn is called; an object switched on during
  // the phase waits for the next phase (here LateUpdate).
  EXPECT_EQ(log.calls, (Names{"A.Update", "B.Update", "A.Late", "B.Late", "D.Late"}));

  // Off and on again within one phase also waits for the next phase.
  a->onUpdate = [&] {
    reactivated->gameObject()->SetActive(false);
    reactivated->gameObject()->SetActive(true);
  };
  EXPECT_EQ(UpdatesOfOneFrame(), (Names{"A", "B"}));
  a->onUpdate = nullptr;
  EXPECT_EQ(UpdatesOfOneFrame(), (Names{"A", "B", "D"}));
}

TEST_F(FrameCallbackTest, ComponentAddedDuringUpdateStartsNextFrameInItsPlace) {
  Tick* a = Ticking("A");
  Tick* b = Ticking("B");
  StepFrames(1);
  bool once = true;
  a->onUpdate = [&] {
    if (!std::exchange(once, false)) return;
    a->gameObject()->AddComponent<Tick>()->label = "A2";
    Make("B1", b->gameObject())->AddComponent<Tick>();
  };
  EXPECT_EQ(UpdatesOfOneFrame(), (Names{"A", "B"})) << "not started yet";
  EXPECT_EQ(UpdatesOfOneFrame(), (Names{"A", "A2", "B", "B1"}));
}

TEST_F(FrameCallbackTest, DestroyedComponentIsNeverCalledAgain) {
  Tick* a = Ticking("A");
  Tick* now = Ticking("B");
  Tick* later = Ticking("C");
  Ticking("D");
  StepFrames(1);
  bool once = true;
  a->onUpdate = [&] {
    if (!std::exchange(once, false)) return;
    DestroyImmediate(now);
    Destroy(later->gameObject());
  };
  log.Clear();
  StepFrames(1);
  // Destroy waits for the end of the frame; DestroyImmediate does not.
  EXPECT_EQ(log.calls, (Names{"A.Update", "C.Update", "D.Update", "A.Late", "C.Late", "D.Late"}));
  EXPECT_EQ(UpdatesOfOneFrame(), (Names{"A", "D"}));
}

// Random switches, moves, additions and removals; every frame's Update order must be the
// one a plain walk of the scenes gives: loaded scenes, hierarchy pre-order, attach order.
TEST_F(FrameCallbackTest, RandomChurnKeepsTheDocumentedOrder) {
  std::mt19937 rng(7);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  std::vector<Ref<GameObject>> objects;
  int made = 0;
  auto make = [&](GameObject* parent) {
    GameObject* go = Make("O" + std::to_string(made++), parent);
    go->AddComponent<Tick>();
    if (pick(3) == 0) go->AddComponent<Plain>();
    objects.emplace_back(go);
  };
  for (int i = 0; i < 30; ++i) make(i < 5 || objects.empty() ? nullptr : objects[pick(i)].get());

  auto expected = [&] {
    Names out;
    auto walk = [&](auto&& self, GameObject* go) -> void {
      if (!go->activeInHierarchy()) return;
      for (const auto& c : go->components()) {
        auto* t = dynamic_cast<Tick*>(c.get());
        if (t && t->enabled() && !go->isDestroyPending()) out.push_back(go->name());
      }
      for (int i = 0; i < go->transform()->childCount(); ++i)
        self(self, go->transform()->GetChild(i)->gameObject());
    };
    for (int s = 0; s < SceneManager::sceneCount(); ++s) {
      for (GameObject* root : SceneManager::GetSceneAt(s)->GetRootGameObjects()) walk(walk, root);
    }
    return out;
  };

  StepFrames(1);
  for (int frame = 0; frame < 300; ++frame) {
    for (int op = pick(4); op >= 0; --op) {
      GameObject* go = objects[pick(static_cast<int>(objects.size()))].get();
      if (!go) continue;
      switch (pick(6)) {
        case 0:
          go->SetActive(!go->activeSelf());
          break;
        case 1: {
          GameObject* to = objects[pick(static_cast<int>(objects.size()))].get();
          if (to && !to->transform()->IsChildOf(go->transform()))
            go->transform()->SetParent(to->transform());
          else
            go->transform()->SetParent(nullptr);
          break;
        }
        case 2:
          make(go);
          break;
        case 3:
          if (objects.size() > 10) DestroyImmediate(go);
          break;
        case 4:
          go->transform()->SetSiblingIndex(pick(3));
          break;
        case 5:
          if (auto* t = go->GetComponent<Tick>()) t->SetEnabled(!t->enabled());
          break;
      }
    }
    StepFrames(1);  // new ones start
    ASSERT_EQ(UpdatesOfOneFrame(), expected()) << "frame " << frame;
  }
}

// Whole rooms switched on, off and moved at once are placed as subtrees, not by a walk
// of everything: the calls and the finds must still read in hierarchy order.
TEST_F(FrameCallbackTest, RoomSizedChangesKeepTheDocumentedOrder) {
  std::mt19937 rng(11);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  std::vector<Ref<GameObject>> rooms;
  std::vector<Ref<GameObject>> all;
  int made = 0;
  for (int r = 0; r < 8; ++r) {
    GameObject* room = Make("R" + std::to_string(r));
    rooms.emplace_back(room);
    std::vector<GameObject*> inside{room};
    for (int i = 0; i < 50; ++i) {
      GameObject* go = Make("O" + std::to_string(made++), inside[pick(inside.size())]);
      go->AddComponent<Tick>();
      if (pick(4) == 0) go->AddComponent<Tick>()->label = go->name() + "b";
      inside.push_back(go);
      all.emplace_back(go);
    }
    if (r % 2) room->SetActive(false);
  }
  auto expected = [&](bool enabledOnly) {
    Names out;
    auto walk = [&](auto&& self, GameObject* go) -> void {
      if (!go->activeInHierarchy()) return;
      for (const auto& c : go->components()) {
        auto* t = dynamic_cast<Tick*>(c.get());
        if (t && (t->enabled() || !enabledOnly))
          out.push_back(t->label.empty() ? go->name() : t->label);
      }
      for (int i = 0; i < go->transform()->childCount(); ++i)
        self(self, go->transform()->GetChild(i)->gameObject());
    };
    for (int s = 0; s < SceneManager::sceneCount(); ++s) {
      for (GameObject* root : SceneManager::GetSceneAt(s)->GetRootGameObjects()) walk(walk, root);
    }
    return out;
  };
  auto found = [] {
    Names out;
    for (Tick* t : FindObjectsOfType<Tick>())
      out.push_back(t->label.empty() ? t->gameObject()->name() : t->label);
    return out;
  };
  StepFrames(1);
  for (int frame = 0; frame < 120; ++frame) {
    GameObject* room = rooms[pick(static_cast<int>(rooms.size()))].get();
    GameObject* other = rooms[pick(static_cast<int>(rooms.size()))].get();
    switch (pick(5)) {
      case 0:
      case 1:
        room->SetActive(!room->activeSelf());
        break;
      case 2:  // a room into another, or back out
        if (room != other && !other->transform()->IsChildOf(room->transform()))
          room->transform()->SetParent(pick(2) ? other->transform() : nullptr);
        break;
      case 3:  // one room off, another on, a few objects toggled in between
        room->SetActive(false);
        other->SetActive(true);
        for (int i = 0; i < 5; ++i) {
          GameObject* go = all[pick(static_cast<int>(all.size()))].get();
          go->SetActive(!go->activeSelf());
        }
        break;
      case 4:
        if (auto* t = all[pick(static_cast<int>(all.size()))]->GetComponent<Tick>())
          t->SetEnabled(!t->enabled());
        break;
    }
    StepFrames(1);  // new ones start
    ASSERT_EQ(UpdatesOfOneFrame(), expected(true)) << "frame " << frame;
    ASSERT_EQ(found(), expected(false)) << "frame " << frame;
  }
}

TEST(EngineHooks, RunInDeclaredOrderWithTiesInRegistrationOrder) {
  Engine engine;
  std::vector<std::string> ran;
  auto add = [&](Engine::HookOrder order, std::string name) {
    engine.AddHook(Engine::Phase::Input, order, [&ran, name] { ran.push_back(name); });
  };
  // Registered against their order.
  engine.AddHook(Engine::Phase::Input, [&ran] { ran.push_back("game1"); });
  add(Engine::HookOrder::InputSampling, "input");
  add(Engine::HookOrder::Game, "game2");
  add(Engine::HookOrder::ImmediateDrawReset, "draw");
  add(Engine::HookOrder::RenderStateReset, "render");
  engine.Step(0.01f);
  EXPECT_EQ(ran, (std::vector<std::string>{"render", "draw", "input", "game1", "game2"}));

  // Added or removed while its phase runs: from the next phase on, still in order.
  ran.clear();
  int late = 0;
  engine.AddHook(Engine::Phase::Input, Engine::HookOrder::Game, [&] {
    if (late++ == 0) add(Engine::HookOrder::RenderStateReset, "render2");
  });
  engine.Step(0.01f);
  engine.Step(0.01f);
  EXPECT_EQ(std::count(ran.begin(), ran.end(), "render2"), 1);
  EXPECT_EQ(ran[ran.size() - 6], "render") << "ties keep registration order";
  EXPECT_EQ(ran[ran.size() - 5], "render2");
}

}  // namespace
