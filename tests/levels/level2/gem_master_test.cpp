/*
 * Plays the gem board with a scripted finger and checks slot choice, dragging, snapping and the
 * solved rule. A gem keeps a current slot and, once swiped, a target slot; dragging moves it
 * between the two, and letting go starts a snap that settles it on one of them. The tests call the
 * master's tap and swipe handlers themselves, the tap before the swipe, because the tap is what
 * picks the gem. The static GemAnim flag is true while a snap runs, and touchGem holds the index
 * of the pressed gem, or -1 once a snap has ended.
 */
#include "levels/level2/gem_master.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/sphere_collider.h"
#include "engine/screen/screen.h"
#include "framework/sound/audio_manager.h"
#include "levels/level2/gem_pos.h"
#include "tests/levels/level2/level2_kit.h"
#include "tests/support/engine_test.h"

namespace game::testing {
namespace {

using namespace engine;

// Four slots in the plane z = 0 before a camera at z -10: A at the origin with grooves
// to B (right) and C (up), B and C leading back to A, and L (far left) with none. The
// onyx gem starts on A, the ruby on C.
class GemMasterTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Screen::SetResolution(1920, 1080);
    Screen::SetDpi(96);
    AudioManager::Instance();
    // Static, so a snap cut off in an earlier test could otherwise leave it set here.
    GemMaster::GemAnim = false;
    Make("Main Camera")
        ->AddComponent<Camera>()
        ->gameObject()
        ->transform()
        ->SetPosition({0, 0, -10});
    GameObject::Find("Main Camera")->SetTag("MainCamera");
    a = Slot("A", {0, 0, 0}, GemStone::Onyx);
    b = Slot("B", {2, 0, 0}, GemStone::Ruby);
    c = Slot("C", {0, 2, 0}, GemStone::None);
    l = Slot("L", {-2, 0, 0}, GemStone::None);
    a->connections = {Ref<GemPos>(b), Ref<GemPos>(c)};
    b->connections = {Ref<GemPos>(a)};
    c->connections = {Ref<GemPos>(a)};
    board = Make("Board");
    // The board stays off until its slots and gems are filled in, so that the master starts up
    // with complete lists.
    board->SetActive(false);
    master = board->AddComponent<GemMaster>();
    master->positions = {Ref<GemPos>(a), Ref<GemPos>(b), Ref<GemPos>(c), Ref<GemPos>(l)};
    // Both gems are placed slightly off their slots, so the nearest one has to be worked out: the
    // ruby at y 1.8 is 0.2 from C and 1.8 from A.
    onyx = Gem("Onyx", {0.1f, 0.1f, 0}, GemStone::Onyx);
    ruby = Gem("Ruby", {0, 1.8f, 0}, GemStone::Ruby);
    board->SetActive(true);
    StepFrames(1);
    Aurix::ClearCalls();
  }
  GemPos* Slot(const char* name, Vector3 at, GemStone kind) {
    GameObject* go = Make(name);
    go->transform()->SetPosition(at);
    auto* p = go->AddComponent<GemPos>();
    p->gemstoneType = kind;
    return p;
  }
  // Returns an index and not a pointer, because a later push_back may move the gems in memory; G
  // looks the gem up afresh on each use.
  int Gem(const char* name, Vector3 at, GemStone kind) {
    GameObject* go = Make(name);
    go->transform()->SetPosition(at);
    go->AddComponent<SphereCollider>()->radius = 0.3f;
    GemMaster::Gem g;
    g.transform = go->transform();
    g.gemstoneType = kind;
    master->gems.push_back(g);
    return static_cast<int>(master->gems.size()) - 1;
  }
  GemMaster::Gem& G(int i) { return master->gems[static_cast<std::size_t>(i)]; }
  static Vector2 At(const Vector3& world) {
    const Vector3 s = Camera::main()->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  // Press on a gem, swipe (the swipe recognised 20 pixels on), drag to `to` over 10
  // frames, and optionally let go.
  void Swipe(int gem, const Vector3& to, bool release = true) {
    const Vector3 from = G(gem).transform->position();
    const Vector2 p0 = At(from);
    InputDriver::Press(p0);
    StepFrames(1);
    // The press must reach the master before the swipe does, or there is no chosen gem for the
    // swipe to move.
    master->ControllOnOnTappedCollider(G(gem).coll.get(), true);
    const Vector2 dir = (At(to) - p0).normalized();
    InputDriver::Move(p0 + dir * 20);
    StepFrames(1);
    master->ControllOnOnSwipeStart(p0 + dir * 20, p0);
    // The finger goes on from the 20 pixel point in ten equal steps, and the last one lands
    // exactly on the target.
    for (int i = 1; i <= 10; ++i) {
      InputDriver::Move(Vector2::Lerp(p0 + dir * 20, At(to), static_cast<float>(i) / 10));
      StepFrames(1);
    }
    if (release) Release(At(to));
  }
  // A second and a half outlasts any snap on this board: grooves are 2 long, and at 3 units a
  // second even a full one takes about 0.67 s.
  void Release(Vector2 at) {
    InputDriver::Release(at);
    StepSeconds(1.5f);
  }
  Vector3 PosOf(int gem) { return G(gem).transform->position(); }

  GemPos *a = nullptr, *b = nullptr, *c = nullptr, *l = nullptr;
  GameObject* board = nullptr;
  GemMaster* master = nullptr;
  int onyx = 0, ruby = 0;
};

TEST_F(GemMasterTest, EachGemStartsOnItsNearestSlot) {
  EXPECT_EQ(G(onyx).currentGemPos.get(), a);
  EXPECT_EQ(G(ruby).currentGemPos.get(), c);
  // Being on the right slot compares kinds: the onyx is on A, an onyx slot, while C has no kind,
  // so the ruby there keeps the board unsolved.
  EXPECT_TRUE(G(onyx).ImOnRightPos());
  EXPECT_FALSE(master->Solved());
}

TEST_F(GemMasterTest, TheGrooveNearestTheSwipeIsTheTargetTheFirstOfEqualScores) {
  struct Case {
    Vector2 dir;
    GemPos* target;
  };
  // Seen as dot products with B's direction (1, 0) and C's (0, 1), the swipe (-1, -1) gives -1 for
  // both and B wins as the first connection. For (-1, 0) it is -1 against 0, so C is taken
  // although the swipe runs at right angles to it. A swipe pointing away from every groove
  // therefore still gets a target.
  for (const Case& k :
       {Case{{1, 0.2f}, b}, Case{{0.1f, 1}, c}, Case{{-1, -1}, b}, Case{{-1, 0}, c}}) {
    SCOPED_TRACE(::testing::Message() << k.dir.x << "," << k.dir.y);
    EXPECT_TRUE(G(onyx).SwipeStart(k.dir, master->gems));
    EXPECT_EQ(G(onyx).otherGemPos.get(), k.target);
    EXPECT_EQ(G(onyx).blockedExit, k.target == c) << "the ruby sits on C";
  }
}

TEST_F(GemMasterTest, AGemLetGoPastTheMiddleOfAFreeGrooveSnapsOverElseBack) {
  // Let go where the swipe left it: the gem trails the finger by where it was grabbed.
  for (const auto& [finger, home] : {std::pair{1.8f, b}, std::pair{0.6f, a}, std::pair{3.0f, b}}) {
    SCOPED_TRACE(finger);
    // The last pass may have left the gem on B, so both its slot and its position are put back.
    G(onyx).currentGemPos = a;
    G(onyx).transform->SetPosition(a->Pos());
    Swipe(onyx, {finger, 0, 0});
    EXPECT_EQ(G(onyx).currentGemPos.get(), home);
    EXPECT_LT(Vector3::Distance(PosOf(onyx), home->Pos()), 1e-4f);
    EXPECT_FALSE(GemMaster::GemAnim);
    EXPECT_EQ(master->touchGem, -1);
  }
  EXPECT_EQ(Count("mc_gemstone_move_stop"), 3);
  // Exactly half way goes back; a hair past goes over. A distance d takes d / 3 s.
  for (const auto& [x, home, frames] :
       {std::tuple{1.0f, a, 11}, std::tuple{1.01f, b, 11}, std::tuple{0.5f, a, 6}}) {
    SCOPED_TRACE(x);
    G(onyx).currentGemPos = a;
    G(onyx).otherGemPos = b;
    G(onyx).blockedExit = false;
    G(onyx).transform->SetPosition({x, 0, 0});
    Aurix::ClearCalls();
    // Runs the snap without a finger, from a position set by hand, so that the half way rule and
    // the duration can be checked exactly. From 0.5 the way home takes 1/6 s and from 1.0 it takes
    // 1/3 s; the expected 6 and 11 frames are those times in thirtieths of a second plus one.
    master->StartRoutine(G(onyx).Snap());
    StepFrames(frames - 1);
    EXPECT_EQ(Count("mc_gemstone_snap"), 0) << "still on its way";
    StepFrames(1);
    EXPECT_EQ(Count("mc_gemstone_snap"), 1);
    EXPECT_LT(Vector3::Distance(PosOf(onyx), home->Pos()), 1e-4f);
    EXPECT_EQ(G(onyx).currentGemPos.get(), home);
  }
}

TEST_F(GemMasterTest, AGemStopsShortOfAnOccupiedSlotWithOneBumpAndGoesHome) {
  // The ruby holds C, so a finger at 2.5, beyond the slot, leaves the gem kStopShort below it. The
  // bump plays the same snap sound as a gem settling, which is why it is counted before the
  // release.
  Swipe(onyx, {0, 2.5f, 0}, false);
  EXPECT_NEAR(PosOf(onyx).y, 2 - GemMaster::Gem::kStopShort, 1e-4f);
  EXPECT_EQ(Count("mc_gemstone_snap"), 1);
  // Back down the groove and up again: a second contact, a second bump.
  const Vector2 up = At({0, 2.5f, 0});
  InputDriver::Move(At({0, 1.0f, 0}));
  StepFrames(2);
  EXPECT_EQ(Count("mc_gemstone_snap"), 1);
  InputDriver::Move(up);
  StepFrames(2);
  EXPECT_EQ(Count("mc_gemstone_snap"), 2);
  Release(up);
  // The gem was well past the middle of the groove, but an occupied target sends it home whatever
  // the distance.
  EXPECT_EQ(G(onyx).currentGemPos.get(), a);
  EXPECT_LT(Vector3::Distance(PosOf(onyx), a->Pos()), 1e-4f);
}

// The swipe to the right fixes B as the target, so the gem's travel runs from A to B. A finger at
// x -1.5 lies behind A, and the gem is held at that end instead of following it out.
TEST_F(GemMasterTest, DraggedBackPastItsOwnSlotAGemStaysOnIt) {
  Swipe(onyx, {1, 0, 0}, false);
  InputDriver::Move(At({-1.5f, 0, 0}));
  StepFrames(2);
  EXPECT_LT(Vector3::Distance(PosOf(onyx), a->Pos()), 1e-4f);
  Release(At({-1.5f, 0, 0}));
  EXPECT_EQ(G(onyx).currentGemPos.get(), a);
}

TEST_F(GemMasterTest, APressedGemStaysTheOneALaterSwipeMoves) {
  master->ControllOnOnTappedCollider(G(ruby).coll.get(), true);
  EXPECT_EQ(master->touchGem, ruby);
  InputDriver::Tap({100, 100});
  StepFrames(3);
  EXPECT_EQ(master->touchGem, ruby) << "a release without a swipe keeps it";
  master->ControllOnOnTappedCollider(nullptr, true);
  EXPECT_EQ(master->touchGem, ruby) << "a press elsewhere keeps it";
  EXPECT_EQ(Count("mc_gemstone_move_stop"), 0);
  // The swipe starts on the onyx's slot, but it is the ruby that goes, down its groove.
  const Vector2 p0 = At({0, 0.5f, 0});
  InputDriver::Press(p0);
  StepFrames(1);
  InputDriver::Move(p0 + Vector2(0, -20));
  StepFrames(1);
  master->ControllOnOnSwipeStart(p0 + Vector2(0, -20), p0);
  InputDriver::Move(p0 + Vector2(0, -60));
  StepFrames(1);
  InputDriver::Move(p0 + Vector2(0, -100));
  StepFrames(1);
  // C's one connection leads to A, so the downward swipe can have no other target.
  EXPECT_EQ(G(ruby).otherGemPos.get(), a);
  EXPECT_LT(PosOf(ruby).y, 1.5f);
}

TEST_F(GemMasterTest, ASwipeBegunBeforeTheGemWasPressedDoesNotCarryIt) {
  // A swipe over the empty board, then a press on the onyx held still.
  master->ControllOnOnSwipeStart(At({3, 3, 0}), At({3, 3, 0}));
  InputDriver::Press(At(PosOf(onyx)));
  StepFrames(1);
  master->ControllOnOnTappedCollider(G(onyx).coll.get(), true);
  StepFrames(3);
  // The early swipe found no pressed gem and so must not stay active; otherwise the later press
  // would start dragging at once.
  EXPECT_FALSE(master->swipeActived);
  EXPECT_NEAR(PosOf(onyx).x, 0.1f, 1e-5f) << "where it was put";
}

// With no connections there is nothing to choose, and the target left from the earlier move has to
// be cleared, or the gem could slide towards B along a groove that L does not have.
TEST_F(GemMasterTest, ASwipeFromASlotWithoutGroovesLeavesTheGemWhereItIs) {
  G(onyx).currentGemPos = l;
  G(onyx).transform->SetPosition(l->Pos());
  G(onyx).otherGemPos = b;  // left from an earlier move
  Swipe(onyx, {0, 0, 0}, false);
  EXPECT_FALSE(master->swipeActived);
  EXPECT_EQ(G(onyx).otherGemPos.get(), nullptr);
  EXPECT_LT(Vector3::Distance(PosOf(onyx), l->Pos()), 1e-4f);
  InputDriver::Release(At({0, 0, 0}));
  StepFrames(2, 0);  // even with time standing still the snap home ends at once
  EXPECT_FALSE(GemMaster::GemAnim);
  EXPECT_EQ(master->touchGem, -1);
  EXPECT_EQ(G(onyx).currentGemPos.get(), l);
}

TEST_F(GemMasterTest, LeavingTheRoomMidSnapFreesTheInputAndPutsTheGemHome) {
  Swipe(onyx, {0.4f, 0, 0}, false);
  InputDriver::Release(At({0.4f, 0, 0}));
  // The way home from about 0.4 takes some 0.13 s, so two frames after the release the snap is
  // still running.
  StepFrames(2);
  ASSERT_TRUE(GemMaster::GemAnim);
  // Switching the board off cuts the snap short, so the clean-up has to clear the static flag and
  // place the gem itself; a flag left true would outlive the room.
  board->SetActive(false);
  EXPECT_FALSE(GemMaster::GemAnim);
  EXPECT_LT(Vector3::Distance(PosOf(onyx), a->Pos()), 1e-4f);
}

TEST_F(GemMasterTest, TheBoardIsSolvedWhenEveryGemRestsOnItsKind) {
  // Only the slot is changed and the gem's object stays where it was: the solved check goes by
  // currentGemPos, not by position.
  G(ruby).currentGemPos = b;
  EXPECT_TRUE(master->Solved());
  master->gems.clear();
  // With no gem on a wrong slot the rule holds for an empty list too.
  EXPECT_TRUE(master->Solved()) << "an empty board";
}

}  // namespace
}  // namespace game::testing
