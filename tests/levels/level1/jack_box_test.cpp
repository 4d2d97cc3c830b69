/*
 * Tests a box that opens once a run of boolean moves has matched its combination. Moves go
 * straight to SetTransition() without the crank, and `pick` tells how many have matched so far.
 * The last match sets the static Solved flag, saves, and sets off the sounds, lid, doll and
 * ticket. Loading the scene with Solved already true restores the open state without sounds or a
 * save, so Open() sets the flag before it loads.
 */
#include "levels/level1/jack_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/transform.h"
#include "engine/input/key_code.h"
#include "engine/platform/application.h"
#include "levels/level1/puppet_controller.h"
#include "levels/level1/ticket_box.h"
#include "tests/levels/level1/house_fixture.h"

namespace game::testing {
namespace {

class JackBoxTest : public HouseTest {
 protected:
  JackBox* Box() const { return InBox()->GetComponent<JackBox>(); }
  // Degrees the lid has turned open (about its parent's x axis, towards -90).
  float LidOpen() const {
    // Quaternion::Angle has no sign, so the distance to the fully open pose supplies it. At -30
    // degrees the lid is 60 from open and the result is 30; at +30 it is 120 from open and the
    // result is -30.
    const Quaternion lid = InBox("Lid")->transform()->localRotation();
    return Quaternion::Angle(lid, Quaternion::identity) *
           (Quaternion::Angle(lid, Quaternion::Euler(-90, 0, 0)) < 90 ? 1.0f : -1.0f);
  }
};

TEST_F(JackBoxTest, MovesMatchTheCombinationInOrderAndAWrongOneStartsOver) {
  Open(true);
  JackBox* box = Box();
  box->combination = {false, true, true};
  struct Case {
    std::string what;
    std::vector<bool> moves;
    int pick;
  };
  const std::vector<Case> cases{
      {"the first move", {false}, 1},
      {"two right moves", {false, true}, 2},
      {"a wrong first move", {true}, 0},
      // The wrong move equals the first entry, yet it is not counted as a new start.
      {"a wrong second move", {false, false}, 0},
      {"right, wrong, right again", {false, false, false}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // One box serves all cases, so pick must go back to 0 first. Left at 1 by the first case, it
    // would make the second case's opening false a wrong move.
    box->HandleInteraction();
    for (bool move : c.moves) box->SetTransition(move);
    EXPECT_EQ(box->pick, c.pick);
    EXPECT_FALSE(JackBox::Solved);
  }
}

TEST_F(JackBoxTest, TheLastMoveOpensTheBoxSavesItAndLetsTheDollAndTicketOut) {
  Open(true);
  JackBox* box = Box();
  for (bool move : box->combination) box->SetTransition(move);
  EXPECT_TRUE(JackBox::Solved);
  EXPECT_TRUE(SaveSystem::GetBool("01.JackBox", false)) << "saved at once";
  EXPECT_EQ(EventsOf("JackBox"),
            (std::vector<std::string>{"jib_box_open_spring", "jib_box_open_lid",
                                      "jib_doll_post_pop_up_movement"}));
  EXPECT_TRUE(InBox("TicketHolder/Ticket")) << "the ticket is shown";
  EXPECT_FLOAT_EQ(InBox("Doll")->GetComponent<Animator>()->speed, 1) << "the doll jumps";

  // 2.5 a second through a smooth step of twice the progress: open at 0.2 s.
  StepSeconds(0.1f);
  // At 0.1 s the progress is 0.25, doubled to 0.5, and a smooth step of 0.5 is 0.5: about 45
  // degrees, well inside both bounds.
  EXPECT_GT(LidOpen(), 10);
  EXPECT_LT(LidOpen(), 80);
  StepSeconds(0.1f);
  EXPECT_NEAR(LidOpen(), 90, 1e-2f);

  // Later moves are ignored.
  box->SetTransition(!box->combination[0]);
  // On a closed box this wrong move would drop pick to 0; here it stays at the full length.
  EXPECT_EQ(box->pick, static_cast<int>(box->combination.size()));
  EXPECT_EQ(Count("jib_box_open_lid"), 1);
}

TEST_F(JackBoxTest, ASavedOpenBoxStartsOpenWithTheDollOutAndTheTicketShownWithoutASound) {
  Open(false, true);
  EXPECT_NEAR(LidOpen(), 90, 1e-2f);
  Animator* doll = InBox("Doll")->GetComponent<Animator>();
  EXPECT_FLOAT_EQ(doll->speed, 0);
  // A normalized time of 1 is the end of the clip, so with speed 0 the doll is held in its last
  // pose.
  EXPECT_GE(doll->GetCurrentAnimatorStateInfo(0).normalizedTime, 1);
  EXPECT_TRUE(doll->GetCurrentAnimatorStateInfo(0).IsName("PuppetJumpAnim"));
  EXPECT_FALSE(InBox("Doll")->GetComponent<PuppetController>()->clickablePuppet())
      << "only a jump makes the doll tappable";
  GameObject* ticket = InBox("TicketHolder/Ticket");
  ASSERT_NE(ticket, nullptr);
  EXPECT_FLOAT_EQ(ticket->transform()->localScale().x, TicketBox::kEndScale);
  StepSeconds(1);
  EXPECT_TRUE(Events().empty());
  EXPECT_FALSE(SaveSystem::GetBool("01.JackBox", false)) << "nothing is saved by a restore";
}

TEST_F(JackBoxTest, LeftShiftOpensItOnAnyMoveInTheEditorOnly) {
  for (bool editor : {false, true}) {
    SCOPED_TRACE(editor ? "editor" : "player");
    Open(true);
    Application::SetIsEditor(editor);
    InputDriver::KeyDown(KeyCode::LeftShift);
    StepFrames(1);
    // The opposite of the first entry is a wrong move, so only the shortcut can open the box here.
    InBox()->GetComponent<JackBox>()->SetTransition(
        !InBox()->GetComponent<JackBox>()->combination[0]);
    EXPECT_EQ(JackBox::Solved, editor);
    InputDriver::KeyUp(KeyCode::LeftShift);
    StepFrames(1);
  }
}

TEST_F(JackBoxTest, ABoxWithoutACombinationSaysSoAndNeverOpens) {
  Open(true);
  GameObject* go = Make("Bare");
  auto* bare = go->AddComponent<JackBox>();
  EXPECT_TRUE(LogContains("JackBox on Bare: no combination set"));
  // Both values are tried, so an empty combination must not pass for one already matched.
  bare->SetTransition(true);
  bare->SetTransition(false);
  EXPECT_FALSE(JackBox::Solved);
}

}  // namespace
}  // namespace game::testing
