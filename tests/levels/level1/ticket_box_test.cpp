/*
 * Checks how the ticket comes out of the jack-in-the-box and how TicketParent makes one object
 * follow another. ShowTheTicket starts two things side by side: an animator clip that carries the
 * ticket up and a growth of its scale over one second. Switching the room off and on again, or
 * opening it already solved, must lead straight to the end state of both.
 */
#include "levels/level1/ticket_box.h"

#include <gtest/gtest.h>

#include "effects/meshes/mesh_matrix.h"
#include "engine/animation/animator.h"
#include "engine/core/transform.h"
#include "levels/level1/jack_box.h"
#include "levels/level1/ticket_parent.h"
#include "tests/levels/level1/house_fixture.h"

namespace game::testing {
namespace {

// The helpers read through `reveal`, which stays null until OpenBox has run; a test that calls
// Open directly can't use them.
class TicketBoxTest : public HouseTest {
 protected:
  void OpenBox(bool solved = false) {
    Open(true, solved);
    reveal = InBox("TicketRise")->GetComponent<TicketBox>();
  }
  GameObject* Ticket() const { return reveal->ticket.get(); }
  float Scale() const { return Ticket()->transform()->localScale().x; }
  // Normalized time is 0 at the clip's start and 1 at its end, whatever its length in seconds.
  float ClipTime() const { return reveal->animator->GetCurrentAnimatorStateInfo(0).normalizedTime; }
  TicketBox* reveal = nullptr;
};

TEST_F(TicketBoxTest, TheTicketRisesGrowingFromTwelveToExactlyTwentyTwoInASecond) {
  OpenBox();
  EXPECT_FALSE(Ticket()->activeSelf());
  EXPECT_FLOAT_EQ(ClipTime(), 0);
  const float closedY = Ticket()->transform()->position().y;

  reveal->ShowTheTicket();
  EXPECT_TRUE(Ticket()->activeSelf());
  EXPECT_FLOAT_EQ(reveal->animator->speed, 1);
  // The scale grows by 10 a second, from 12 to 22, and the call itself already takes one frame's
  // share.
  EXPECT_NEAR(Scale(), TicketBox::kStartScale + 10 * kFrame, 1e-4f) << "its first step at once";
  StepSeconds(0.5f);
  EXPECT_GT(Scale(), 15);
  EXPECT_LT(Scale(), 19);
  StepSeconds(0.5f);
  const Vector3 s = Ticket()->transform()->localScale();
  // Exact equality: the growth must end on the constant, not near it.
  EXPECT_EQ(s.x, TicketBox::kEndScale);
  EXPECT_EQ(s.y, TicketBox::kEndScale);
  EXPECT_EQ(s.z, TicketBox::kEndScale);
  EXPECT_FALSE(reveal->growing());
  StepSeconds(1);
  EXPECT_GT(Ticket()->transform()->position().y, closedY + 1) << "carried up out of the box";
}

TEST_F(TicketBoxTest, ComingBackToTheRoomPosesTheClipAtItsEndAndFreezesIt) {
  OpenBox();
  // Set by hand after the room was built, so the next activation takes the solved path while the
  // growth is still running.
  JackBox::Solved = true;
  reveal->ShowTheTicket();
  StepSeconds(0.4f);
  house.room->gameObject()->SetActive(false);
  EXPECT_EQ(Scale(), TicketBox::kEndScale) << "a growth cut off ends grown";
  house.room->gameObject()->SetActive(true);
  EXPECT_FLOAT_EQ(reveal->animator->speed, 0);
  EXPECT_GE(ClipTime(), 1);
  EXPECT_TRUE(Ticket()->activeSelf());
  StepFrames(1);
  const Vector3 at = Ticket()->transform()->position();
  StepSeconds(1);
  EXPECT_LT(Vector3::Distance(Ticket()->transform()->position(), at), 1e-4f) << "frozen";
}

TEST_F(TicketBoxTest, AnOpenBoxShowsTheRisenTicketFromTheStart) {
  OpenBox(true);
  EXPECT_TRUE(Ticket()->activeSelf());
  EXPECT_GE(ClipTime(), 1);
  EXPECT_EQ(Scale(), TicketBox::kEndScale);
}

TEST_F(TicketBoxTest, TheHolderTakesTheAnchorsPoseThroughTheDeformerAndItsOffsets) {
  Open(true);
  GameObject* anchor = Make("Anchor");
  anchor->transform()->SetPositionAndRotation({1, 2, 22}, Quaternion::Euler(0, 0, 30));
  // The lambda is called on the spot and hands AddComponent a component with its scale already
  // set.
  auto* flat = Make("Flat")->AddComponent<MeshMatrix>([] {
    MeshMatrix m;
    m.scale = {1, 1, 0.5f};
    return m;
  }());
  auto* holder = Make("Holder")->AddComponent<TicketParent>();
  holder->mimicThis = anchor->transform();
  holder->meshMatrix = flat;
  holder->offset = {0, 0, 10};
  holder->offset2 = {20, 0, 0};
  StepFrames(1);
  // The deformer halves depth, so the anchor's z of 22 becomes 11; the offsets leave the position
  // alone.
  EXPECT_LT(Vector3::Distance(holder->transform()->position(), {1, 2, 11}), 1e-4f);
  // Order matters: offset2 is applied on the left of the anchor's rotation and offset on its
  // right.
  const Quaternion want =
      Quaternion::Euler(20, 0, 0) * Quaternion::Euler(0, 0, 30) * Quaternion::Euler(0, 0, 10);
  EXPECT_LT(Quaternion::Angle(holder->transform()->rotation(), want), 1e-2f);
}

}  // namespace
}  // namespace game::testing
