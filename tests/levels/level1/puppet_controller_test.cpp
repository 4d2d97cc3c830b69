/*
 * Tests the jack-in-the-box doll in three layers. Small hand-made meshes show how vertices are
 * grouped into rings and stretched, the centre line and bounce formulas are called without a
 * scene, and the doll in the house is made to jump and is then tapped. In that last layer
 * PuppetJump has to finish before a tap counts, and each accepted tap starts a wobble during which
 * further taps are ignored.
 */
#include "levels/level1/puppet_controller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/transform.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "levels/level1/jack_box.h"
#include "tests/levels/level1/house_fixture.h"

namespace game::testing {
namespace {

// A NaN distance compares as false, so a broken position fails the check rather than slipping
// through.
bool Near(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
  return Vector3::Distance(a, b) < eps;
}

class PuppetShapeTest : public HouseTest {
 protected:
  // A doll on a plain object with a spring of the given vertices and no deformer.
  PuppetController* Doll(const std::string& name, const std::vector<Vector3>& vertices) {
    GameObject* go = Make(name);
    auto mesh = std::make_shared<Mesh>(name);
    mesh->SetVertices(vertices);
    auto* filter = go->AddComponent<MeshFilter>();
    filter->SetSharedMesh(mesh);
    // The fields are filled in on a local value and handed to AddComponent, so the component has
    // its mesh filter and range from the start.
    PuppetController shape;
    shape.meshFilter = filter;
    // Equal limits leave the bounce no range, so the pose does not depend on when the frame is
    // taken.
    shape.min = shape.max = 1;
    return go->AddComponent<PuppetController>(shape);
  }
};

TEST_F(PuppetShapeTest, VerticesOfOneHeightShareARingAndEachDollKeepsItsOwnLength) {
  // The third vertex is a hair above 0.5 and a different float, so grouping by exact equality
  // would give four rings instead of three.
  PuppetController* tall =
      Doll("Tall", {{0.1f, 0, 0}, {0.1f, 0.5f, 0}, {0, 0.5f + 1e-7f, 0.1f}, {0.1f, 1, 0}});
  // Exists alongside the taller doll, so a length shared between instances would show up as 1
  // here.
  PuppetController* short_ = Doll("Short", {{0.1f, 0, 0}, {0.1f, 0.25f, 0}, {0, 0.5f, 0.1f}});
  ASSERT_EQ(tall->yVertices().size(), 3u);
  EXPECT_EQ(tall->yVertices()[1].vertIndexes, (std::vector<int>{1, 2}));
  EXPECT_FLOAT_EQ(tall->length(), 1);
  EXPECT_FLOAT_EQ(short_->length(), 0.5f) << "not the taller doll's";

  // Straight and fully stretched: each ring stands at twice its height.
  StepFrames(1);
  const std::vector<Vector3>& v = tall->GetComponent<MeshFilter>()->mesh()->vertices();
  EXPECT_TRUE(Near(v[1], {0.1f, 1, 0}));
  EXPECT_TRUE(Near(v[3], {0.1f, 2, 0}));
  const std::vector<Vector3>& s = short_->GetComponent<MeshFilter>()->mesh()->vertices();
  EXPECT_TRUE(Near(s[2], {0, 1, 0.1f})) << "its top ring at its own full length";
}

TEST_F(PuppetShapeTest, AFlatSpringHasNoLengthAndStaysFinite) {
  Open(true);
  // Every vertex is at height 0, so a ring's share of the length would be 0 / 0 if it were divided
  // out unguarded.
  PuppetController* flat = Doll("Flat", {{0.1f, 0, 0}, {0, 0, 0.1f}});
  GameObject* head = Make("Head");
  flat->top = head->transform();
  // A bend makes the arc part of the formula run on the zero length as well.
  flat->bend = 0.3f;
  StepFrames(2);
  EXPECT_FLOAT_EQ(flat->length(), 0);
  for (const Vector3& p : flat->GetComponent<MeshFilter>()->mesh()->vertices()) {
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
  }
  // A centre line without length ends where it starts, so the head sits at the doll's own
  // position.
  EXPECT_TRUE(Near(head->transform()->position(), flat->transform()->position()));
}

// Stiffness is the share of the length that stays straight, bend is how many full turns the rest
// makes, and angle turns the curl about the up axis in degrees. lerp runs along the whole length:
// with length 2 and lerp 0.2 the point is 0.4 up, still inside a stiff share of 0.3.
TEST(PuppetCentreLineTest, AStraightStretchThenAnArcTurningByTheBend) {
  using P = PuppetController;
  constexpr float kPi = Mathf::PI;
  struct Case {
    std::string what;
    float length, lerp, stiffness, bend, angle;
    Vector3 pos;
    Vector3 tangent;
  };
  // In the full turn case half of length 2 goes straight up to (0, 1, 0), and the other half is a
  // circle of circumference 1 that closes on that same point.
  const std::vector<Case> cases{
      {"no bend is straight", 2, 0.5f, 0.3f, 0, 40, {0, 1, 0}, {0, 1, 0}},
      {"within the stiff part is straight", 2, 0.2f, 0.3f, 0.5f, 0, {0, 0.4f, 0}, {0, 1, 0}},
      // A quarter circle of length pi has radius 2 and ends pointing right.
      {"a quarter turn", kPi, 1, 0, 0.25f, 0, {2, 2, 0}, {1, 0, 0}},
      {"a quarter turn curled about up", kPi, 1, 0, 0.25f, 90, {0, 2, -2}, {0, 0, -1}},
      {"a negative bend curls to the left", kPi, 1, 0, -0.25f, 0, {-2, 2, 0}, {-1, 0, 0}},
      // A full circle after the straight half comes back to where the arc began.
      {"a full turn", 2, 1, 0.5f, 1, 0, {0, 1, 0}, {0, 1, 0}},
      {"the arc starts where the straight part ends", 2, 0.5001f, 0.5f, 1, 0, {0, 1, 0}, {0, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The tolerance is wider because of the last case: lerp 0.5001 is 0.0002 of the way round the
    // circle, a turn of about 0.0013 radians, which has to pass as still straight.
    EXPECT_TRUE(Near(P::CirclePos(c.length, c.lerp, c.stiffness, c.bend, c.angle), c.pos, 2e-3f));
    EXPECT_TRUE(
        Near(P::CircleRot(c.lerp, c.stiffness, c.bend, c.angle) * Vector3::up, c.tangent, 2e-3f));
  }
}

TEST(PuppetCentreLineTest, TheBounceRunsFromMinAtWholeTimesToMaxHalfWay) {
  PuppetController p;
  p.min = 0.2f;
  p.max = 0.8f;
  struct Case {
    float time, extension;
  };
  // The bounce repeats every whole unit of time and is half way between the limits at a quarter:
  // (0.2 + 0.8) / 2 = 0.5. A negative time has to work too, -0.5 giving the maximum just like 0.5.
  for (Case c :
       {Case{0, 0.2f}, Case{0.25f, 0.5f}, Case{0.5f, 0.8f}, Case{1, 0.2f}, Case{-0.5f, 0.8f}}) {
    SCOPED_TRACE(c.time);
    EXPECT_NEAR(p.Extension(c.time), c.extension, 1e-5f);
  }
}

// The doll of the house's jack-in-the-box, through the main camera.
class PuppetJumpTest : public HouseTest {
 protected:
  void OpenBox() {
    Open(true);
    doll = InBox("Doll")->GetComponent<PuppetController>();
    tap = doll->clicky->gameObject();
  }
  void TapDoll() {
    // The position is looked up at every tap because the tap object travels with the doll's head.
    Press(At(tap->transform()->position()));
    Release();
  }
  PuppetController* doll = nullptr;
  GameObject* tap = nullptr;
};

TEST_F(PuppetJumpTest, TheDollJumpsOutThenWobblesOncePerTap) {
  OpenBox();
  EXPECT_FALSE(tap->activeSelf()) << "nothing to tap in the closed box";
  // Taken before the jump, as the height the head has to rise above.
  const float inBox = doll->top->position().y;

  doll->PuppetJump();
  Animator* anim = doll->animator.get();
  EXPECT_FLOAT_EQ(anim->speed, 1);
  StepSeconds(1.5f);
  EXPECT_TRUE(doll->clickablePuppet());
  // Speed 0 holds the animator on the click clip, so from now on the clip moves only when the doll
  // steps it.
  EXPECT_FLOAT_EQ(anim->speed, 0);
  EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("PuppetClickAnim"));
  EXPECT_TRUE(tap->activeSelf());
  EXPECT_GT(doll->top->position().y, inBox + 0.5f) << "the head is out of the box";
  EXPECT_TRUE(Near(tap->transform()->position(), doll->top->position(), 1e-3f));

  Aurix::ClearCalls();
  TapDoll();
  EXPECT_TRUE(doll->gotClicked());
  EXPECT_EQ(EventsOf("Doll"), (std::vector<std::string>{"touch_hard_wood", "jib_doll_spring"}));
  // Well inside the one second wobble, so the event count has to stay at the two from the first
  // tap.
  StepSeconds(0.3f);
  TapDoll();
  EXPECT_EQ(EventsOf("Doll").size(), 2u) << "a tap during the wobble does nothing";
  // Stepped by hand over one second.
  EXPECT_GT(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.3f);
  // Together with the 0.3 seconds before, this passes the full second and the doll listens again.
  StepSeconds(0.8f);
  EXPECT_FALSE(doll->gotClicked());
  TapDoll();
  // The log was not cleared in between: two events from the first tap and two from this one.
  EXPECT_EQ(EventsOf("Doll").size(), 4u);
}

TEST_F(PuppetJumpTest, ALeftRoomCutsTheWobbleWithoutLeavingTheDollDeaf) {
  OpenBox();
  doll->PuppetJump();
  StepSeconds(1.5f);
  TapDoll();
  // Cuts the wobble before it can finish, so gotClicked has to be cleared some other way than by
  // the wobble reaching its end.
  house.room->gameObject()->SetActive(false);
  StepFrames(2);
  house.room->gameObject()->SetActive(true);
  StepFrames(2);
  EXPECT_FALSE(doll->gotClicked());
  // Drops the first tap's events, so the list below belongs to the tap after the return alone.
  Aurix::ClearCalls();
  TapDoll();
  EXPECT_EQ(EventsOf("Doll"), (std::vector<std::string>{"touch_hard_wood", "jib_doll_spring"}));
}

TEST_F(PuppetJumpTest, ATapOnTheClosedBoxsDollDoesNothing) {
  OpenBox();
  // Aims at the head itself, since the tap object is inactive while the box is closed.
  Press(At(doll->top->position()));
  Release();
  EXPECT_FALSE(doll->gotClicked());
  EXPECT_TRUE(EventsOf("Doll").empty());
}

}  // namespace
}  // namespace game::testing
