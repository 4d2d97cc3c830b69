/*
 * Checks the rope from hanging still, through the tap that drops it, to how it is found on a later
 * entry. A release on its collider sets the static HasFallen flag, saves it, hands the joints to
 * physics and starts the reveal of the text, with animating held true for the length of the hold.
 * Taps arrive through a static event whose second argument is true for a press and false for a
 * release. On activation the rope reads HasFallen and SolvedTexts::Solved, so tests that need them
 * set must do so before Build.
 */
#include "levels/level2/house_rope.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/text/typeset.h"
#include "framework/input/controll.h"
#include "framework/save/save_system.h"
#include "interface/text_anim/spline_text.h"
#include "levels/level2/solved_texts.h"
#include "tests/levels/level2/level2_fixture.h"
#include "tests/levels/level2/level2_kit.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::Vector3;

// A rope of four joints down from the ceiling, its text along it and one tap collider
// beside another that is not the rope's.
class HouseRopeTest : public Level2PartTest {
 protected:
  void Build() {
    root = Make("Rope");
    // Kept off while joints, collider and text are attached, since the rope takes up its hanging
    // or fallen state when it is switched on.
    root->SetActive(false);
    rope = root->AddComponent<HouseRope>();
    for (int i = 0; i < 4; ++i) {
      GameObject* j = Make("Joint" + std::to_string(i), root);
      j->transform()->SetPosition({0, -static_cast<float>(i), 0});
      // The 30 degree turn makes the restored pose visible: the top joint must end at 177 and the
      // others at 0, none of them the starting angle.
      j->transform()->SetLocalEulerAngles({0, 0, 30});
      j->AddComponent<engine::Rigidbody2D>();
      rope->joints.emplace_back(j->transform());
    }
    tap = Make("RopeTap", root)->AddComponent<engine::BoxCollider>();
    other = Make("Elsewhere")->AddComponent<engine::BoxCollider>();
    rope->clickCollider.emplace_back(tap);
    GameObject* textGo = Make("RopeText", root);
    auto* t = textGo->AddComponent<engine::Typeset>();
    t->SetText("a rope");
    text = textGo->AddComponent<SplineText>();
    text->typeset = t;
    text->spline = rope;
    rope->text = text;
    root->SetActive(true);
  }
  engine::Rigidbody2D* Body(int i) {
    return rope->joints[static_cast<std::size_t>(i)]->GetComponent<engine::Rigidbody2D>();
  }
  GameObject* root = nullptr;
  HouseRope* rope = nullptr;
  SplineText* text = nullptr;
  engine::BoxCollider* tap = nullptr;
  engine::BoxCollider* other = nullptr;
};

TEST_F(HouseRopeTest, OnlyAReleaseOnTheRopeLetsItFallAndOnlyOnce) {
  Build();
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(Body(i)->isKinematic()) << "hangs still";
  EXPECT_TRUE(tap->enabled());
  EXPECT_FLOAT_EQ(text->bVis, 0);

  Controll::onTappedCollider.Invoke(tap, true);
  Controll::onTappedCollider.Invoke(other, false);
  EXPECT_FALSE(HouseRope::HasFallen) << "a press, or another collider, does nothing";

  Controll::onTappedCollider.Invoke(tap, false);
  EXPECT_TRUE(HouseRope::HasFallen);
  EXPECT_TRUE(SaveSystem::GetBool("02.Rope", false));
  EXPECT_EQ(Count("_01basement_rope_fall"), 1);
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(Body(i)->isKinematic()) << "physics drops it";
  EXPECT_FALSE(tap->enabled());
  // A second release on the same collider must change nothing, so the fall sound stays at one.
  Controll::onTappedCollider.Invoke(tap, false);
  EXPECT_EQ(Count("_01basement_rope_fall"), 1);

  // Times from the release: at 0.35 s the text is still waiting, at 0.85 s it is partly shown, at
  // 1.15 s it is complete (0.4 + 0.57 is 0.97), and at 4.15 s the hold is over.
  StepSeconds(0.35f);
  EXPECT_TRUE(rope->animating);
  EXPECT_FLOAT_EQ(text->bVis, 0) << "the text waits 0.4 s";
  StepSeconds(0.5f);
  EXPECT_GT(text->bVis, 0);
  StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(text->bVis, 1) << "revealed in about 0.57 s";
  EXPECT_TRUE(rope->animating);
  StepSeconds(3);
  EXPECT_FALSE(rope->animating) << "the hold lasts 4 s";
}

TEST_F(HouseRopeTest, LeavingDuringTheHoldFreesTheFlight) {
  Build();
  Controll::onTappedCollider.Invoke(tap, false);
  StepSeconds(1);
  ASSERT_TRUE(rope->animating);
  // Switching off cuts the hold at 1 s, so animating has to be cleared here; nothing would be left
  // running to clear it later.
  root->SetActive(false);
  EXPECT_FALSE(rope->animating);
  root->SetActive(true);
  // Longer than the whole hold, to show that coming back restores the fallen rope without starting
  // the sequence again.
  StepSeconds(5);
  EXPECT_FALSE(rope->animating);
  EXPECT_FLOAT_EQ(text->bVis, 1) << "restored fallen";
}

// The fallen rope on a later entry, before and after the found-text flight.
TEST_F(HouseRopeTest, AFallenRopeIsRestoredAsItLay) {
  struct Case {
    bool solved;
    float visibility;
    bool textShown;
  };
  // Once the texts are solved the letters have flown, so the text is hidden through visiblity and
  // its disabled typeset, while bVis stays at 1 in both cases.
  for (const Case& c : {Case{false, 1, true}, Case{true, 0, false}}) {
    SCOPED_TRACE(c.solved);
    HouseRope::HasFallen = true;
    SolvedTexts::Solved = c.solved;
    Build();
    EXPECT_TRUE(Vector3::Distance(rope->joints[0]->localEulerAngles(), {0, 0, 177}) < 1e-3f);
    for (int i = 1; i < 4; ++i)
      EXPECT_TRUE(Vector3::Distance(rope->joints[i]->localEulerAngles(), Vector3::zero) < 1e-3f);
    EXPECT_FLOAT_EQ(text->bVis, 1);
    EXPECT_FLOAT_EQ(text->visiblity, c.visibility);
    EXPECT_EQ(text->typeset->enabled(), c.textShown);
    EXPECT_FALSE(tap->enabled());
    EXPECT_FALSE(Body(0)->isKinematic()) << "the bodies keep the scene's setting";
    Controll::onTappedCollider.Invoke(tap, false);
    EXPECT_EQ(Count("_01basement_rope_fall"), 0);
    // The next pass builds a second rope beside this one, so this one is switched off first and no
    // longer takes part.
    root->SetActive(false);
    other->gameObject()->SetActive(false);
  }
}

TEST_F(HouseRopeTest, TheFlightTakesItsLettersThroughTheText) {
  Build();
  IKnowAText* known = rope;
  // The addresses are compared, so the flight must get the text's own mesh data and not a copy of
  // it.
  EXPECT_EQ(known->meshText(), &text->meshText);
  known->SetBlockedChars(3);
  EXPECT_EQ(text->BlockedChars, 3);
}

}  // namespace
}  // namespace game::testing
