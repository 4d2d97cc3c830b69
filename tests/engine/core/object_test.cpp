/*
 * Exercises the object model: handles that go null with their object, component and object
 * lookups, copying, templates, messages and destruction. Most tests build a small hierarchy, act
 * on it and look again, because a lookup has to follow each change at once. The find tests rest on
 * two promises: results come in call order, and a remembered hit or miss never hides a later
 * change. Small component classes serve as search targets, and their hits values tell one match
 * from another.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/bindings.h"
#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/resources/resources.h"
#include "tests/support/counting_allocator.h"
#include "tests/support/engine_test.h"

namespace {

using namespace engine;

// Not a Component, so a lookup by this type has to match through the component that implements it.
struct IForbid {
  virtual ~IForbid() = default;
  virtual bool Forbidden() const = 0;
};

// With two bases, the IForbid part of a Blocker need not share the component's address; lookups
// and handles by interface have to convert the pointer properly.
class Blocker : public Component, public IForbid {
 public:
  bool Forbidden() const override { return true; }
};

// Holds a handle to an object, a transform and a component, plus a plain value, so that one copy
// shows how each kind is treated.
class Pointer : public Component {
 public:
  Ref<GameObject> target;
  Ref<Transform> inside;
  Ref<Blocker> blocker;
  int value = 0;
};

// In the find tests hits is just a number to recognise the component by; the message test uses it
// as a real count.
class Counter : public Component {
 public:
  int hits = 0;
  float last = 0;
  void Hit() { ++hits; }
  void HitWith(float v) { last = v; }
};

using ObjectTest = test::EngineTest;

TEST_F(ObjectTest, RefReadsNullOnceTheObjectIsGoneAndIsNeverReused) {
  GameObject* a = Make("A");
  Ref<GameObject> ref = a;
  // A handle to a part of the object must go null together with the object.
  Ref<Transform> t = a->transform();
  DestroyImmediate(a);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(t);
  // The freed slot goes to a new object; the old handle must not see it.
  GameObject* b = Make("B");
  EXPECT_FALSE(ref);
  EXPECT_EQ(Ref<GameObject>(b).get(), b);
}

TEST_F(ObjectTest, GetComponentFindsClassesAndInterfaces) {
  GameObject* root = Make("Root");
  GameObject* child = Make("Child", root);
  GameObject* hidden = Make("Hidden", child);
  hidden->SetActive(false);
  Blocker* b = hidden->AddComponent<Blocker>();

  EXPECT_EQ(hidden->GetComponent<IForbid>(), b);
  EXPECT_EQ(root->GetComponentInChildren<IForbid>(), nullptr) << "inactive objects are skipped";
  EXPECT_EQ(root->GetComponentInChildren<IForbid>(true), b);
  // The search begins at the object itself, so it returns the object's own transform and not the
  // parent's.
  EXPECT_EQ(hidden->GetComponentInParent<Transform>(true), hidden->transform());
  // Root and Child make 2; Hidden is inactive and only joins, as the third, when inactive objects
  // are asked for.
  EXPECT_EQ(root->GetComponentsInChildren<Transform>().size(), 2u);
  EXPECT_EQ(root->GetComponentsInChildren<Transform>(true).size(), 3u);
  Ref<IForbid> asInterface = static_cast<IForbid*>(b);
  EXPECT_TRUE(asInterface);
  DestroyImmediate(hidden);
  EXPECT_FALSE(asInterface);
}

TEST_F(ObjectTest, FindByNameTagAndPathSeesActiveObjectsOnly) {
  GameObject* cam = Make("EffectCam");
  GameObject* canvas = Make("FrontCanvas", cam);
  GameObject* icon = Make("KeyIcon", canvas);
  icon->SetTag("Lever");
  GameObject* off = Make("Off");
  // Shares the icon's tag, so the tag search below shows that inactive objects are left out.
  off->SetTag("Lever");
  off->SetActive(false);

  EXPECT_EQ(GameObject::Find("KeyIcon"), icon);
  EXPECT_EQ(GameObject::Find("/EffectCam/FrontCanvas/KeyIcon"), icon);
  EXPECT_EQ(GameObject::Find("/FrontCanvas/KeyIcon"), nullptr)
      << "an absolute path starts at a root";
  // Without a leading slash the path may start below a root: FrontCanvas is a child of EffectCam.
  EXPECT_EQ(GameObject::Find("FrontCanvas/KeyIcon"), icon);
  EXPECT_EQ(GameObject::Find("Off"), nullptr);
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Lever"), std::vector<GameObject*>{icon});
  // Every object has a Transform, so this gives the first in call order, the root that was made
  // first.
  EXPECT_EQ(FindObjectOfType<Transform>(), cam->transform());
}

// A disabled component still counts; only the state of its object hides it.
TEST_F(ObjectTest, FindObjectOfTypeCountsDisabledComponentsOnActiveObjects) {
  Counter* c = Make("C")->AddComponent<Counter>();
  c->SetEnabled(false);
  EXPECT_EQ(FindObjectOfType<Counter>(), c);
  c->gameObject()->SetActive(false);
  EXPECT_EQ(FindObjectOfType<Counter>(), nullptr);
}

// A miss is remembered; each way a match can come into view must end that.
TEST_F(ObjectTest, FindObjectOfTypeMissLastsUntilAMatchCanAppear) {
  // One way for a Blocker to come into view: hide sets up the state before, and show makes the
  // change that must end the miss.
  struct Case {
    const char* how;
    std::function<GameObject*()> hide;  // a blocker out of view, and what to act on
    std::function<void(GameObject*)> show;
  };
  // The child itself stays active and only its parent is off, so moving or copying it out is
  // enough to bring its Blocker into view.
  auto underOffParent = [this] {
    GameObject* parent = Make("Parent");
    GameObject* child = Make("Child", parent);
    child->AddComponent<Blocker>();
    parent->SetActive(false);
    return child;
  };
  const std::vector<Case> cases{
      {"added to an active object", [this] { return Make("Live"); },
       [](GameObject* go) { go->AddComponent<Blocker>(); }},
      {"its object switched on",
       [this] {
         GameObject* go = Make("Off");
         go->AddComponent<Blocker>();
         go->SetActive(false);
         return go;
       },
       [](GameObject* go) { go->SetActive(true); }},
      {"its parent switched on", underOffParent,
       [](GameObject* go) { go->transform()->parent()->gameObject()->SetActive(true); }},
      {"moved under an active parent", underOffParent,
       [this](GameObject* go) { go->transform()->SetParent(Make("Live")->transform()); }},
      {"copied out", underOffParent, [](GameObject* go) { Instantiate(go); }},
      {"a scene loaded", [this] { return Make("Live"); },
       [this](GameObject*) {
         SceneManager::Register("WithBlocker",
                                [](Scene&) { GameObject::Create("B")->AddComponent<Blocker>(); });
         LoadSceneNow("WithBlocker", LoadSceneMode::Additive);
       }},
  };
  SceneManager::Register("Empty", [](Scene&) {});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    // Replaces the loaded scene, so no Blocker from the previous case is left to be found.
    LoadSceneNow("Empty");
    GameObject* go = c.hide();
    // These lookups matter as steps too: they ask while nothing matches, so there is a miss to
    // forget before show runs.
    ASSERT_EQ(FindObjectOfType<Blocker>(), nullptr);
    ASSERT_EQ(FindObjectOfType<IForbid>(), nullptr);
    ASSERT_TRUE(FindObjectsOfType<IForbid>().empty());
    c.show(go);
    EXPECT_NE(FindObjectOfType<Blocker>(), nullptr);
    EXPECT_NE(FindObjectOfType<IForbid>(), nullptr) << "interfaces too";
    // Exactly one: in the "copied out" case the original stays hidden under its inactive parent
    // and only the clone counts.
    EXPECT_EQ(FindObjectsOfType<IForbid>().size(), 1u);
  }
}

// Adds nothing to Counter; it exists so that a find by the base class has a derived class to
// include.
class Special : public Counter {};

// Finds read in call order: scenes in load order, then the keep-across-loads scene; in
// each, hierarchy pre-order, then attach order. Derived classes and interfaces count.
TEST_F(ObjectTest, FindObjectsOfTypeReadInCallOrder) {
  SceneManager::Register("First", [](Scene&) {
    GameObject* a = GameObject::Create("A");
    GameObject* child = GameObject::Create("A1");
    child->transform()->SetParent(a->transform());
    // The child gets its component before the parent does, so plain attach order would give 2, 1.
    // The hits values number the expected reading order instead.
    child->AddComponent<Special>()->hits = 2;
    a->AddComponent<Counter>()->hits = 1;
    a->AddComponent<Blocker>();
    GameObject::Create("B")->AddComponent<Counter>()->hits = 3;
  });
  SceneManager::Register(
      "Second", [](Scene&) { GameObject::Create("C")->AddComponent<Special>()->hits = 4; });
  // Made before either scene is loaded, yet expected last, because DontDestroyOnLoad moves it to
  // the scene that is read last.
  GameObject* kept = Make("Kept");
  kept->AddComponent<Special>()->hits = 5;
  DontDestroyOnLoad(kept);
  LoadSceneNow("First");
  LoadSceneNow("Second", LoadSceneMode::Additive);
  // Generic, so it takes the results for Counter and for Special alike.
  auto hits = [](const auto& found) {
    std::vector<int> out;
    for (const Counter* c : found) out.push_back(c->hits);
    return out;
  };
  EXPECT_EQ(hits(FindObjectsOfType<Counter>()), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(hits(FindObjectsOfType<Special>()), (std::vector<int>{2, 4, 5}));
  EXPECT_EQ(FindObjectOfType<Counter>()->hits, 1);
  EXPECT_EQ(FindObjectOfType<Special>()->hits, 2);
  EXPECT_EQ(FindObjectsOfType<IForbid>().size(), 1u);

  // Reordered, moved, switched off, destroyed: the order follows at once.
  GameObject* b = GameObject::Find("B");
  // B now precedes A, so the first scene reads 3, 1, 2.
  b->transform()->SetSiblingIndex(0);
  EXPECT_EQ(FindObjectOfType<Counter>()->hits, 3);
  // A1 goes under B and is read right after it: 3, 2, 1.
  GameObject::Find("A1")->transform()->SetParent(b->transform());
  EXPECT_EQ(hits(FindObjectsOfType<Counter>()), (std::vector<int>{3, 2, 1, 4, 5}));
  // Hides B and, below it, A1, so hits 3 and 2 drop out. Of the Specials only 4 and 5 remain.
  b->SetActive(false);
  EXPECT_EQ(hits(FindObjectsOfType<Special>()), (std::vector<int>{4, 5}));
  DestroyImmediate(GameObject::Find("C"));
  EXPECT_EQ(FindObjectOfType<Special>()->hits, 5);
  DestroyImmediate(kept);
  EXPECT_EQ(FindObjectOfType<Special>(), nullptr);
  // The survivor is the Counter on A; A1 and B still exist but are inactive.
  EXPECT_EQ(FindObjectsOfType<Counter>().size(), 1u);

  // A class gone from every scene and back again is found again, also by a find first
  // asked while it was gone.
  DestroyImmediate(GameObject::Find("A")->GetComponent<Blocker>());
  EXPECT_EQ(FindObjectOfType<IForbid>(), nullptr);
  EXPECT_EQ(FindObjectOfType<Pointer>(), nullptr);
  Make("D")->AddComponent<Blocker>();
  Make("E")->AddComponent<Pointer>();
  EXPECT_NE(FindObjectOfType<IForbid>(), nullptr);
  EXPECT_NE(FindObjectOfType<Pointer>(), nullptr);
}

// A singleton's lookup each frame, found or missed, costs no heap once warm.
TEST_F(ObjectTest, FindObjectOfTypeAllocatesNothingOnceWarm) {
  Make("A")->AddComponent<Counter>();
  Make("B")->AddComponent<Special>();
  // Warm-up: one lookup that finds and one that misses, so that the scope below sees only repeats
  // of both.
  FindObjectOfType<Counter>();
  FindObjectOfType<Blocker>();
  test::AllocationScope scope;
  for (int i = 0; i < 10; ++i) {
    EXPECT_NE(FindObjectOfType<Counter>(), nullptr);
    EXPECT_EQ(FindObjectOfType<Blocker>(), nullptr);
  }
  EXPECT_EQ(scope.count(), 0u);
}

// Many matches take the walk instead of order keys; both read alike.
TEST_F(ObjectTest, FindObjectsOfTypeWithManyMatchesKeepsCallOrder) {
  std::vector<GameObject*> made{Make("Root")};
  for (int i = 0; i < 120; ++i) {
    // Builds an uneven tree. While i is small the parent varies (i = 2: 14 % 3 = 2, which is N1);
    // from i = 7 on each object goes under the one made seven before it (i = 7: 49 % 8 = 1, which
    // is N0). Hierarchy order therefore differs from creation order.
    GameObject* go =
        Make("N" + std::to_string(i), made[static_cast<std::size_t>(i * 7 % made.size())]);
    go->AddComponent<Counter>()->hits = i;
    made.push_back(go);
  }
  made[3]->transform()->SetSiblingIndex(0);
  std::vector<int> expected;
  // Every Counter sits below Root, so a search from there gives the full order to compare with.
  for (Counter* c : made[0]->GetComponentsInChildren<Counter>()) expected.push_back(c->hits);
  std::vector<int> found;
  for (Counter* c : FindObjectsOfType<Counter>()) found.push_back(c->hits);
  EXPECT_EQ(found, expected);
  EXPECT_EQ(FindObjectOfType<Counter>()->hits, expected.front());
}

// The lookup must stay null after the off-and-on of an unrelated object, and still find a Blocker
// as soon as one is attached.
TEST_F(ObjectTest, FindObjectOfTypeMissSurvivesSwitchingOthersOff) {
  GameObject* a = Make("A");
  a->AddComponent<Counter>();
  EXPECT_EQ(FindObjectOfType<Blocker>(), nullptr);
  a->SetActive(false);
  a->SetActive(true);  // activates something that is not a Blocker
  EXPECT_EQ(FindObjectOfType<Blocker>(), nullptr);
  Make("B")->AddComponent<Blocker>();
  EXPECT_NE(FindObjectOfType<Blocker>(), nullptr);
}

TEST_F(ObjectTest, InstantiateCopiesValuesAndRemapsInnerReferences) {
  GameObject* outside = Make("Outside");
  GameObject* root = Make("Prop");
  root->transform()->SetLocalPosition({1, 2, 3});
  GameObject* part = Make("Part", root);
  Blocker* blocker = part->AddComponent<Blocker>();
  Pointer* p = root->AddComponent<Pointer>();
  // One reference leaves the copied hierarchy and the next two point into it; the copy must treat
  // the two kinds differently.
  p->target = outside;
  p->inside = part->transform();
  p->blocker = blocker;
  p->value = 7;

  GameObject* copy = Instantiate(root);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "Prop(Clone)");
  auto* cp = copy->GetComponent<Pointer>();
  ASSERT_NE(cp, nullptr);
  EXPECT_EQ(cp->value, 7);
  EXPECT_EQ(cp->target.get(), outside) << "a reference out of the hierarchy stays";
  ASSERT_EQ(copy->transform()->childCount(), 1);
  // Part is the only child of the original, so its copy is child 0.
  Transform* partCopy = copy->transform()->GetChild(0);
  EXPECT_EQ(cp->inside.get(), partCopy) << "a reference into the hierarchy goes to the copy";
  EXPECT_EQ(cp->blocker.get(), partCopy->GetComponent<Blocker>());
  EXPECT_EQ(copy->transform()->localPosition(), Vector3(1, 2, 3));
  EXPECT_EQ(p->inside.get(), part->transform()) << "the original is untouched";
}

TEST_F(ObjectTest, InstantiateOfATemplateBuildsItOnceWithoutCallbacks) {
  // Static because a local struct cannot use the test's automatic variables.
  static int awakes = 0;
  struct Counted : Component {
    void Awake() override { ++awakes; }
  };
  int builds = 0;
  Engine::RegisterTemplate("Speck", [&builds] {
    ++builds;
    GameObject* go = GameObject::Create("Speck");
    go->AddComponent<Counted>();
    return go;
  });
  GameObject* parent = Make("Parent");
  GameObject* a = Instantiate("Speck", parent->transform());
  GameObject* b = Instantiate("Speck");
  // Two copies from one build: the second Instantiate reuses the template that is already built.
  EXPECT_EQ(builds, 1);
  EXPECT_EQ(awakes, 2) << "only the copies wake";
  EXPECT_EQ(a->transform()->parent(), parent->transform());
  EXPECT_NE(a, b);
  // An unknown name gives null, and the log names it.
  EXPECT_EQ(Instantiate("Missing"), nullptr);
  EXPECT_TRUE(LogContains("Missing"));
}

// Fetching here runs the template's builder in the middle of a scene build. The template must not
// be woken along with the objects of that scene.
TEST_F(ObjectTest, ATemplateFirstFetchedInASceneBuildStaysAsleep) {
  static int awakes = 0;
  struct Counted : Component {
    void Awake() override { ++awakes; }
  };
  Engine::RegisterTemplate("Lamp", [] {
    GameObject* go = GameObject::Create("Lamp");
    go->AddComponent<Counted>();
    go->AddComponent<BoxCollider>();
    return go;
  });
  GameObject* copy = nullptr;
  // As a scene builder does when it hands a template to a spawner.
  Engine::Get().Build(SceneManager::GetActiveScene(), [&] {
    GameObject* spawner = GameObject::Create("Spawner");
    copy = Instantiate(Resources::LoadTemplate("Lamp"), spawner->transform(), false);
  });
  EXPECT_EQ(awakes, 1) << "only the copy wakes";
  // With the copy off, the template's collider is the only one the ray could meet. The ray starts
  // at z = -10 and runs along +z through the origin.
  copy->SetActive(false);
  RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast(Ray({0, 0, -10}, {0, 0, 1}), hit))
      << "the template's collider takes no ray";
}

TEST_F(ObjectTest, SendMessageCallsBoundMethods) {
  Bindings::Register<Counter>("Hit", &Counter::Hit);
  Bindings::Register<Counter>("HitWith", &Counter::HitWith);
  GameObject* go = Make("Target");
  auto* c = go->AddComponent<Counter>();
  // SendMessage tells whether a bound method took the call; the unbound "Nope" gives false.
  EXPECT_TRUE(go->SendMessage("Hit"));
  EXPECT_TRUE(go->SendMessage("HitWith", MessageArg::Float(2.5f)));
  EXPECT_FALSE(go->SendMessage("Nope"));
  EXPECT_EQ(c->hits, 1);
  EXPECT_EQ(c->last, 2.5f);
}

TEST_F(ObjectTest, DestroyingATransformIsRefused) {
  GameObject* go = Make("Keep");
  Destroy(go->transform());
  DestroyImmediate(go->transform());
  // Destroy is deferred, so a frame has to pass before its refusal is proven.
  StepFrames(1);
  EXPECT_NE(go->transform(), nullptr);
  // One error for each of the two refused calls.
  EXPECT_EQ(LogLines(LogType::Error).size(), 2u);
}

TEST_F(ObjectTest, DestroyedComponentLeavesItsObject) {
  GameObject* go = Make("Obj");
  Counter* c = go->AddComponent<Counter>();
  Ref<Counter> ref = c;
  Destroy(c);
  EXPECT_TRUE(ref);
  StepFrames(1);
  EXPECT_FALSE(ref);
  EXPECT_EQ(go->GetComponent<Counter>(), nullptr);
  // What remains is the Transform, which counts as a component.
  EXPECT_EQ(go->componentCount(), 1u);
}

}  // namespace
