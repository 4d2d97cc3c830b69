/*
 * Checks how local poses combine into world poses, and how parenting, sibling order, activity and
 * change tracking respond to edits. The simpler tests compare with a small tolerance against
 * values worked out by hand. The last test is stricter: it changes one hierarchy step by step and
 * compares the world values a transform returns, byte for byte, with a fresh walk of the parent
 * chain.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/engine_test.h"

namespace {

using namespace engine;

// Compares each axis on its own with a tolerance of 1e-4, which absorbs the rounding of rotations
// such as 90 degrees.
void ExpectNear(const Vector3& a, const Vector3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

using TransformTest = test::EngineTest;

TEST_F(TransformTest, WorldPoseComesFromTheParentChain) {
  GameObject* parent = Make("Parent");
  parent->transform()->SetLocalPosition({10, 0, 0});
  parent->transform()->SetLocalEulerAngles({0, 0, 90});
  parent->transform()->SetLocalScale({2, 2, 2});
  GameObject* child = Make("Child", parent);
  child->transform()->SetLocalPosition({1, 0, 0});

  // The child's (1, 0, 0) is scaled by 2 to (2, 0, 0), turned 90 degrees about z to (0, 2, 0),
  // then shifted by 10 along x to (10, 2, 0).
  ExpectNear(child->transform()->position(), {10, 2, 0});
  ExpectNear(parent->transform()->TransformPoint({1, 0, 0}), {10, 2, 0});
  ExpectNear(parent->transform()->InverseTransformPoint({10, 2, 0}), {1, 0, 0});
  // A direction is only rotated: with scale it would come out as (0, 2, 0), and with position it
  // would also be shifted.
  ExpectNear(parent->transform()->TransformDirection({1, 0, 0}), {0, 1, 0});
  ExpectNear(child->transform()->right(), {0, 1, 0});
  ExpectNear(child->transform()->lossyScale(), {2, 2, 2});
  ExpectNear(child->transform()->localToWorldMatrix().MultiplyPoint3x4({0, 0, 0}), {10, 2, 0});
  ExpectNear(child->transform()->worldToLocalMatrix().MultiplyPoint3x4({10, 2, 0}), {0, 0, 0});
}

TEST_F(TransformTest, SetParentKeepsOrResetsTheWorldPose) {
  GameObject* parent = Make("Parent");
  parent->transform()->SetPosition({5, 0, 0});
  GameObject* a = Make("A");
  a->transform()->SetPosition({1, 1, 1});
  GameObject* b = Make("B");
  b->transform()->SetPosition({1, 1, 1});

  a->transform()->SetParent(parent->transform());  // world pose stays
  b->transform()->SetParent(parent->transform(), false);
  ExpectNear(a->transform()->position(), {1, 1, 1});
  // Keeping the world pose means solving for the local one: (1, 1, 1) - (5, 0, 0) = (-4, 1, 1). B
  // keeps its local pose instead, so it lands at (6, 1, 1).
  ExpectNear(a->transform()->localPosition(), {-4, 1, 1});
  ExpectNear(b->transform()->localPosition(), {1, 1, 1});
  ExpectNear(b->transform()->position(), {6, 1, 1});
}

TEST_F(TransformTest, ChildOrderIsStableAndSiblingIndexMovesIt) {
  GameObject* parent = Make("P");
  for (const char* n : {"A", "B", "C"}) Make(n, parent);
  Transform* t = parent->transform();
  // Moving C to the front shifts the others back without changing their relative order: A, B, C
  // becomes C, A, B.
  t->GetChild(2)->SetSiblingIndex(0);
  EXPECT_EQ(t->GetChild(0)->gameObject()->name(), "C");
  EXPECT_EQ(t->GetChild(1)->gameObject()->name(), "A");
  EXPECT_EQ(t->Find("B"), t->GetChild(2));
  EXPECT_EQ(t->GetChild(5), nullptr);
  EXPECT_TRUE(LogContains("out of bounds"));
}

TEST_F(TransformTest, ParentingUnderADescendantIsRefused) {
  GameObject* a = Make("A");
  GameObject* b = Make("B", a);
  // Accepting this would close a loop in the parent chain, and a walk towards the root would never
  // end. The call must leave both links as they were.
  a->transform()->SetParent(b->transform());
  EXPECT_EQ(a->transform()->parent(), nullptr);
  EXPECT_EQ(b->transform()->parent(), a->transform());
  EXPECT_TRUE(LogContains("own child"));
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentDeactivates) {
  GameObject* off = Make("Off");
  off->SetActive(false);
  GameObject* go = Make("Go");
  go->transform()->SetParent(off->transform());
  // The parent's state switches off the object in the hierarchy, while its own setting stays on.
  EXPECT_FALSE(go->activeInHierarchy());
  EXPECT_TRUE(go->activeSelf());
}

TEST_F(TransformTest, ChangedFlagIsRaisedByOwnWritesAndLoweredByCode) {
  Transform* t = Make("T")->transform();
  EXPECT_TRUE(t->hasChanged) << "set at creation";
  t->hasChanged = false;
  // This writes the scale the transform already has, so the flag reports that a write happened,
  // not that the value differs.
  t->SetLocalScale({1, 1, 1});
  EXPECT_TRUE(t->hasChanged);
}

// Objects set to the same pose every frame keep their stamp (and the world values kept
// below them), yet still raise the flag that game code reads.
TEST_F(TransformTest, AWriteOfTheSamePoseKeepsTheStamp) {
  Transform* t = Make("T")->transform();
  t->SetLocalPosition({1, 2, 3});
  t->SetLocalRotation(Quaternion::Euler(0, 30, 0));
  // Taken after the first writes, so the repeated writes below are measured against a settled
  // pose.
  const std::uint64_t stamp = t->poseStamp();
  t->hasChanged = false;
  t->SetLocalPosition({1, 2, 3});
  t->SetLocalRotation(Quaternion::Euler(0, 30, 0));
  t->SetLocalScale({1, 1, 1});
  EXPECT_TRUE(t->hasChanged);
  EXPECT_EQ(t->poseStamp(), stamp);
  t->SetLocalPosition({1, 2, 3.5f});
  EXPECT_GT(t->poseStamp(), stamp);
  // In C++ -0.0f == 0.0f holds, so a plain float comparison would miss the next write. The stamp
  // must tell the two zeros apart.
  t->SetLocalPosition({-0.0f, 2, 3.5f});
  const std::uint64_t negativeZero = t->poseStamp();
  t->SetLocalPosition({0.0f, 2, 3.5f});
  EXPECT_GT(t->poseStamp(), negativeZero) << "a zero's sign is a change: it can show in a product";
}

TEST_F(TransformTest, EulerAnglesReadBackInRange) {
  Transform* t = Make("T")->transform();
  t->SetEulerAngles({-10, 370, -90});
  // Angles read back within a full turn: -10 becomes 350, 370 becomes 10 and -90 becomes 270.
  ExpectNear(t->eulerAngles(), {350, 10, 270});
}

TEST_F(TransformTest, RotateAroundMovesAndTurns) {
  Transform* t = Make("T")->transform();
  t->SetPosition({1, 0, 0});
  t->RotateAround({0, 0, 0}, {0, 1, 0}, 90);
  // A quarter turn about y carries the point (1, 0, 0) to (0, 0, -1). The object turns by the same
  // amount, so its forward axis goes from z to x.
  ExpectNear(t->position(), {0, 0, -1});
  ExpectNear(t->forward(), {1, 0, 0});
}

// The world values a transform keeps between reads must be exactly what the parent chain
// gives at that moment, after any change of the chain: each step below changes one thing,
// and then every object's values are checked against the chain worked out by hand.
TEST_F(TransformTest, KeptWorldValuesFollowEveryChangeOfTheChain) {
  GameObject* root = Make("Root");
  GameObject* mid = Make("Mid", root);
  GameObject* leaf = Make("Leaf", mid);
  GameObject* other = Make("Other");
  root->transform()->SetLocalPosition({10, 0, 0});
  root->transform()->SetLocalEulerAngles({0, 30, 0});
  mid->transform()->SetLocalPosition({0, 2, 1});
  mid->transform()->SetLocalScale({2, 1, 0.5f});
  leaf->transform()->SetLocalPosition({1, 1, 1});
  other->transform()->SetLocalPosition({-3, 4, 0});
  other->transform()->SetLocalEulerAngles({0, 0, 45});
  // Stays null until the step that instantiates it, so the checks before that skip it.
  GameObject* copy = nullptr;

  // The steps build on one another and must run in this order. Checking after each one also reads
  // every world value, so a value that a later change fails to refresh would show up as stale.
  const struct {
    const char* step;
    std::function<void()> change;
  } steps[] = {
      {"first read", [] {}},
      {"the root moves",
       [&] {
         root->transform()->SetLocalPosition({11, 0, 0});
       }},
      {"the root turns",
       [&] {
         root->transform()->Rotate({0, 0, 20});
       }},
      {"the middle scales",
       [&] {
         mid->transform()->SetLocalScale({1, 3, 1});
       }},
      {"the leaf turns (its position stays)",
       [&] {
         leaf->transform()->SetLocalEulerAngles({10, 0, 0});
       }},
      {"the leaf moves (its rotation stays)",
       [&] {
         leaf->transform()->SetLocalPosition({0, 0, 5});
       }},
      {"the middle goes under another parent, its local pose kept",
       [&] { mid->transform()->SetParent(other->transform(), false); }},
      {"the old root moves: no longer on the chain",
       [&] {
         // Mid and Leaf now hang under Other, so their expected values come from a chain without
         // Root.
         root->transform()->Translate({1, 1, 1});
       }},
      {"the new parent moves",
       [&] {
         other->transform()->SetPosition({0, 0, 9});
       }},
      {"the middle becomes a root, keeping its world pose",
       [&] { mid->transform()->SetParent(nullptr); }},
      {"the middle goes back, keeping its world pose",
       [&] { mid->transform()->SetParent(root->transform()); }},
      {"a copy of the middle is made under the other",
       [&] { copy = Instantiate(mid, other->transform(), false); }},
      {"the other moves under the copy",
       [&] {
         other->transform()->Rotate({0, 90, 0});
       }},
  };

  // The chain worked out without any kept value, in the order the transform composes it:
  // points from the leaf up, rotations and matrices from the root down.
  auto check = [](const Transform* t, const char* step) {
    std::vector<const Transform*> chain;
    // Inserting at the front puts the root first and the transform itself last.
    for (const Transform* p = t; p; p = p->parent()) chain.insert(chain.begin(), p);
    Vector3 position = t->localPosition();
    // Starts one past the transform itself, whose local position is the initial value. Each
    // ancestor then applies scale, rotation and translation, in that order.
    for (auto p = chain.rbegin() + 1; p != chain.rend(); ++p) {
      const Vector3 s = (*p)->localScale();
      position =
          (*p)->localRotation() * Vector3(position.x * s.x, position.y * s.y, position.z * s.z) +
          (*p)->localPosition();
    }
    Quaternion rotation = chain.front()->localRotation();
    const Transform* top = chain.front();
    Matrix4x4 world = Matrix4x4::TRS(top->localPosition(), top->localRotation(), top->localScale());
    for (auto p = chain.begin() + 1; p != chain.end(); ++p) {
      rotation = rotation * (*p)->localRotation();
      world =
          world * Matrix4x4::TRS((*p)->localPosition(), (*p)->localRotation(), (*p)->localScale());
    }
    const std::string where = t->gameObject()->name() + ", " + step;
    const Vector3 kept = t->position();
    // Compares bytes, not nearly equal numbers: composing in another order could differ in the
    // last bits, and a tolerance would hide that.
    EXPECT_TRUE(std::memcmp(&kept, &position, sizeof kept) == 0) << where;
    const Quaternion keptRotation = t->rotation();
    EXPECT_TRUE(std::memcmp(&keptRotation, &rotation, sizeof rotation) == 0) << where;
    const Matrix4x4 keptWorld = t->localToWorldMatrix();
    EXPECT_TRUE(std::memcmp(&keptWorld, &world, sizeof world) == 0) << where;
    // The expected inverse is taken from the whole world matrix, not built up from the inverses of
    // each level, which could round differently.
    const Matrix4x4 inverse = world.inverse();
    const Matrix4x4 keptInverse = t->worldToLocalMatrix();
    EXPECT_TRUE(std::memcmp(&keptInverse, &inverse, sizeof inverse) == 0) << where;
  };
  for (const auto& s : steps) {
    s.change();
    for (GameObject* go : {root, mid, leaf, other, copy}) {
      if (go) check(go->transform(), s.step);
    }
    // The copied child has no variable of its own, so it is reached through the copy. It shows
    // whether changes above the copy reach its descendants too.
    if (copy) check(copy->transform()->GetChild(0), s.step);
  }
}

}  // namespace
