/*
 * Checks how scene-building code makes objects and links their components by path. SCENE_LINK only
 * notes a field and a path; the field is filled later, by Finish or as a registered scene loads,
 * and before Awake runs. A link that cannot be filled is logged and counted without stopping the
 * others. The tests watch this through a component that writes down its links in Awake, through
 * the engine log, and through the builder's reports. Those records are static, so the fixture
 * clears them before each test.
 */
#include "scenes/support/scene_builder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/physics/layer_mask.h"
#include "scenes/scene_list.h"
#include "tests/support/engine_test.h"

namespace game::testing {
namespace {

using namespace engine;

// Has no behaviour: it is there so that a link can ask for a component type that some objects have
// and others lack.
class Target : public Component {};

// Records, in Awake, what its links hold by then.
class Reader : public Component {
 public:
  // One field for each kind of link: a component, an object, a transform, and a list that grows by
  // one entry per link.
  Ref<Target> target;
  Ref<GameObject> door;
  Ref<Transform> bone;
  std::vector<Ref<Target>> list;

  // Static, so the tests can read it without the component, and it has to be cleared between runs.
  static inline std::vector<std::string> seen;
  // The order of the entries matters: target, door, bone, then the list. A later test reads the
  // door as element 1.
  void Awake() override {
    seen.push_back(std::string("target=") + (target ? target->gameObject()->name() : "null"));
    seen.push_back(std::string("door=") + (door ? door->name() : "null"));
    seen.push_back(std::string("bone=") + (bone ? bone->gameObject()->name() : "null"));
    for (const Ref<Target>& t : list)
      seen.push_back(std::string("list=") + (t ? t->gameObject()->name() : "null"));
  }
};

class SceneBuilderTest : public test::EngineTest {
 protected:
  // Clearing the registry as well lets each run register "LinkScene" anew with its own links.
  void SetUp() override {
    EngineTest::SetUp();
    Reader::seen.clear();
    SceneBuilder::ClearReports();
    SceneManager::ClearRegistry();
  }
  // Builds "LinkScene" with a hidden manager holding two targets, then whatever the case
  // adds with the reader on its own root.
  void Load(const std::function<void(SceneBuilder&, Reader*)>& links) {
    // The builder function holds `links` by reference, so the scene must be loaded before this
    // call returns.
    SceneManager::Register("LinkScene", [&](Scene& scene) {
      SceneBuilder b(scene);
      SceneNode manager = b.Object("Manager").Inactive();
      manager.Child("Shop").Add<Target>();
      SceneNode house = manager.Child("House");
      house.Add<Target>();
      // The door has no Target, which serves the case of an object that exists but lacks the
      // component asked for.
      house.Child("Door").Child("Hinge");
      reader = b.Object("Reader").Add<Reader>();
      links(b, reader);
    });
    // No Finish is called in the builder function above, yet the links are bound by the time Awake
    // runs in this load.
    LoadSceneNow("LinkScene");
  }

  // Set while the scene is built, so it is null until Load has run.
  Reader* reader = nullptr;
};

TEST_F(SceneBuilderTest, LinksAreBoundBeforeAwakeEvenToHiddenObjects) {
  Load([](SceneBuilder& b, Reader* r) {
    SCENE_LINK(b, r, target, "Manager/House");
    // A leading slash is accepted and names the same root as a path without one.
    SCENE_LINK(b, r, door, "/Manager/House/Door");
    SCENE_LINK(b, r, bone, "Manager/House/Door/Hinge");
    r->list.push_back(nullptr);  // a direct entry keeps its place among the linked ones
    SCENE_LINK(b, r, list, "Manager/Shop");
    SCENE_LINK(b, r, list, "Manager/House");
  });
  EXPECT_EQ(Reader::seen, (std::vector<std::string>{"target=House", "door=Door", "bone=Hinge",
                                                    "list=null", "list=Shop", "list=House"}));
  EXPECT_TRUE(LogLines(LogType::Error).empty());
  ASSERT_EQ(SceneBuilder::reports().size(), 1u);
  EXPECT_EQ(SceneBuilder::reports()[0].scene, "LinkScene");
  // Three single links and two list links make five; the null pushed directly is not counted.
  EXPECT_EQ(SceneBuilder::reports()[0].links, 5);
  EXPECT_EQ(SceneBuilder::reports()[0].unresolved, 0);
}

TEST_F(SceneBuilderTest, AnUnboundLinkNamesSceneFieldOwnerPathAndWhatIsMissing) {
  struct Case {
    const char* path;
    const char* log;
  };
  for (Case c : {Case{"Manager/Attic",
                      "Scene 'LinkScene': Reader.target on 'Reader' -> "
                      "'Manager/Attic': no object at that path"},
                 Case{"Manager/House/Door",
                      "Scene 'LinkScene': Reader.target on 'Reader' -> "
                      "'Manager/House/Door': the object has no Target"},
                 Case{"", "Scene 'LinkScene': Reader.target on 'Reader' -> '': no object"},
                 Case{"Manager//House", "-> 'Manager//House': no object at that path"}}) {
    SCOPED_TRACE(c.path);
    // The framework has already called SetUp once and will call TearDown at the end, so this order
    // keeps the pairs matched. Without it, errors of earlier cases would add up and break the
    // count of one.
    TearDown();  // a fresh engine and log per case
    SetUp();
    Load([&](SceneBuilder& b, Reader* r) {
      SCENE_LINK(b, r, target, c.path);
      SCENE_LINK(b, r, door, "Manager/House/Door");
    });
    EXPECT_TRUE(LogContains(c.log))
        << (LogLines(LogType::Error).empty() ? std::string("no error")
                                             : LogLines(LogType::Error)[0]);
    EXPECT_EQ(LogLines(LogType::Error).size(), 1u);
    EXPECT_EQ(reader->target, nullptr);
    EXPECT_EQ(Reader::seen[1], "door=Door") << "the other links still bind";
    EXPECT_EQ(SceneBuilder::reports().back().unresolved, 1);
  }
}

// Of two links one fails, so the first Finish returns 1. The second returns 0, which shows that a
// failed link is dropped as well, not tried or counted again.
TEST_F(SceneBuilderTest, FinishBindsWhatWasAddedSoFarAndCountsWhatFailed) {
  SceneBuilder b;
  Reader* r = b.Object("Reader").Add<Reader>();
  SCENE_LINK(b, r, target, "Shop");  // made later: a path names what exists at Finish
  SCENE_LINK(b, r, door, "Nowhere");
  b.Object("Shop").Add<Target>();
  EXPECT_EQ(r->target, nullptr) << "nothing is bound before Finish";
  EXPECT_EQ(b.Finish(), 1);
  EXPECT_NE(r->target, nullptr);
  EXPECT_EQ(b.Finish(), 0) << "a link is bound once";
}

TEST_F(SceneBuilderTest, AComponentDestroyedBeforeFinishLosesItsLinksWithALog) {
  SceneBuilder b;
  SceneNode go = b.Object("Reader");
  Reader* r = go.Add<Reader>();
  b.Object("Shop").Add<Target>();
  SCENE_LINK(b, r, target, "Shop");
  // The object and `r` are gone from here on. The expected message therefore names the field but,
  // unlike the other messages, no owner.
  DestroyImmediate(go.get());
  EXPECT_EQ(b.Finish(), 1);
  EXPECT_TRUE(LogContains("Reader.target -> 'Shop': the component was destroyed"));
}

TEST_F(SceneBuilderTest, AListCutShortAfterItsLinksLosesThemWithALog) {
  SceneBuilder b;
  Reader* r = b.Object("Reader").Add<Reader>();
  b.Object("Shop").Add<Target>();
  SCENE_LINK(b, r, list, "Shop");
  // The link took slot 0 when it was made. Emptying the list removes that slot, and Finish reports
  // it instead of growing the list again.
  r->list.clear();
  EXPECT_EQ(b.Finish(), 1);
  EXPECT_TRUE(r->list.empty());
  EXPECT_TRUE(LogContains("Reader.list on 'Reader' -> 'Shop': the list no longer has slot 0"));
}

TEST_F(SceneBuilderTest, NodesTakePoseLayerTagAndSetterValues) {
  ApplyProjectSettings();
  SceneBuilder b;
  SceneNode parent = b.Object("Parent").At({1, 0, 0});
  SceneNode child = parent.Child("Child")
                        .At({0, 2, 0})
                        .Rotated({0, 0, 90})
                        .Scaled({2, 2, 2})
                        .Layer("CastOrder1")
                        .Tag("Lamp");
  // The setter runs on the new component, so the list already has two entries when Add returns.
  Reader* r = child.Add<Reader>([](Reader& c) { c.list.resize(2); });
  EXPECT_EQ(child->transform()->parent(), parent->transform());
  // The parent gives x = 1 and the child's local position y = 2, so the world position is (1, 2).
  EXPECT_FLOAT_EQ(child->transform()->position().x, 1);
  EXPECT_FLOAT_EQ(child->transform()->position().y, 2);
  EXPECT_NEAR(child->transform()->localEulerAngles().z, 90, 1e-3);
  EXPECT_FLOAT_EQ(child->transform()->localScale().x, 2);
  EXPECT_EQ(child->layer(), LayerMask::NameToLayer("CastOrder1"));
  EXPECT_TRUE(child->CompareTag("Lamp"));
  EXPECT_EQ(r->list.size(), 2u);

  // An unknown layer name does not stop the build: the object stays on layer 0 and the log names
  // both.
  SceneNode odd = b.Object("Odd").Layer("NoSuchLayer");
  EXPECT_EQ(odd->layer(), 0);
  EXPECT_TRUE(LogContains("'Odd' asks for layer 'NoSuchLayer', which the project lacks"));
}

}  // namespace
}  // namespace game::testing
