#include <gtest/gtest.h>

#include "tests/support/engine_test.h"

namespace {

using namespace engine;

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

  ExpectNear(child->transform()->position(), {10, 2, 0});
  ExpectNear(parent->transform()->TransformPoint({1, 0, 0}), {10, 2, 0});
  ExpectNear(parent->transform()->InverseTransformPoint({10, 2, 0}), {1, 0, 0});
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
  ExpectNear(a->transform()->localPosition(), {-4, 1, 1});
  ExpectNear(b->transform()->localPosition(), {1, 1, 1});
  ExpectNear(b->transform()->position(), {6, 1, 1});
}

TEST_F(TransformTest, ChildOrderIsStableAndSiblingIndexMovesIt) {
  GameObject* parent = Make("P");
  for (const char* n : {"A", "B", "C"}) Make(n, parent);
  Transform* t = parent->transform();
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
  EXPECT_FALSE(go->activeInHierarchy());
  EXPECT_TRUE(go->activeSelf());
}

TEST_F(TransformTest, ChangedFlagIsRaisedByOwnWritesAndLoweredByCode) {
  Transform* t = Make("T")->transform();
  EXPECT_TRUE(t->hasChanged) << "set at creation";
  t->hasChanged = false;
  t->SetLocalScale({1, 1, 1});
  EXPECT_TRUE(t->hasChanged);
}

TEST_F(TransformTest, EulerAnglesReadBackInRange) {
  Transform* t = Make("T")->transform();
  t->SetEulerAngles({-10, 370, -90});
  ExpectNear(t->eulerAngles(), {350, 10, 270});
}

TEST_F(TransformTest, RotateAroundMovesAndTurns) {
  Transform* t = Make("T")->transform();
  t->SetPosition({1, 0, 0});
  t->RotateAround({0, 0, 0}, {0, 1, 0}, 90);
  ExpectNear(t->position(), {0, 0, -1});
  ExpectNear(t->forward(), {1, 0, 0});
}

}  // namespace
