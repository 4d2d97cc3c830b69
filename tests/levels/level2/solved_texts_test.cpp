/*
 * Checks the flight that carries the letters of a found text to the places of the matching goal
 * text, using one source and one goal in a small room. Build leaves the room inactive, so a test
 * can still change the wiring or the wine's state before SetActive(true) enters it. The flight
 * waits while the wine is animating, then sends letters off by their index and counts the finished
 * ones in blockedChars. Positions are compared in the wine text's own space, which is why goal
 * places pass through Landing first. The last test stands apart and covers the counter that lights
 * three glows.
 */
#include "levels/level2/solved_texts.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/animation_curve.h"
#include "engine/text/typeset.h"
#include "engine/ui/rect_transform.h"
#include "levels/level2/basement_text_manager.h"
#include "levels/level2/house_rope.h"
#include "levels/level2/hunt_the_lizzard.h"
#include "levels/level2/puddle_text.h"
#include "tests/levels/level2/level2_fixture.h"
#include "tests/levels/level2/level2_kit.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::Keyframe;
using engine::Vector3;

// The spilled wine's text (lying still, no ripple) and its goal text up and to the right,
// turned a quarter; the rope and the hunt are done and still.
class SolvedTextsTest : public Level2PartTest {
 protected:
  engine::Typeset* Text(const char* name, const char* words, GameObject* parent) {
    GameObject* go = Make(name, parent);
    auto* t = go->AddComponent<engine::Typeset>();
    t->SetFontSize(10);
    t->rectTransform()->SetSizeDelta(engine::Vector2(8, 1));
    t->SetText(words);
    return t;
  }
  // The three statics mark all the finds as done, so the wine's animating flag is what a test uses
  // to hold the flight back. They are set before the room is first entered.
  void Build(const char* source = "ab c", const char* goalWords = "ab c") {
    HouseRope::HasFallen = PuddleText::Spilled = HuntTheLizzard::Trapped = true;
    root = Make("Basement");
    root->SetActive(false);
    GameObject* wineGo = Make("Wine", root);
    wine = wineGo->AddComponent<PuddleText>();
    wine->richText = Text("WineText", source, wineGo);
    // Both curves are flat, growth at 1 and bounce at 0, so the letters do not drift by themselves
    // and their positions can be compared closely.
    wine->puddleGrowth = engine::AnimationCurve({Keyframe(0, 1), Keyframe(1, 1)});
    wine->spillBounce = engine::AnimationCurve({Keyframe(0, 0), Keyframe(1, 0)});
    wine->size = 0;
    goal = Text("WineGoal", goalWords, root);
    // The goal is both moved and turned, so a flight that ignored either part of its transform
    // would miss the expected places.
    goal->transform()->SetPosition({4, 3, 0});
    goal->transform()->SetLocalEulerAngles({0, 0, 90});
    blob = Make("Blob", root);
    flight = root->AddComponent<SolvedTexts>();
    flight->textMeshes[0] = goal;
    flight->puddle = wine;
    flight->blob = blob;
    flight->tintColor = engine::Color(0.5f, 0.2f, 0.1f, 1);
  }
  // Where the goal's character lands, in the wine text's own space.
  Vector3 Landing(int e) const {
    // The goal letter's centre goes from the goal's space to the world and from there into the
    // wine text's space, because the flying letters are read in that space.
    const MeshText& g = flight->meshTexts[0];
    return wine->richText->transform()->InverseTransformPoint(
        goal->transform()->TransformPoint(g.CurrentCharCenter(e)));
  }
  GameObject* root = nullptr;
  GameObject* blob = nullptr;
  PuddleText* wine = nullptr;
  engine::Typeset* goal = nullptr;
  SolvedTexts* flight = nullptr;
};

TEST_F(SolvedTextsTest, LettersLeaveInTheirSlotsAndLandOnTheirGoalLetters) {
  Build();
  root->SetActive(true);
  wine->animating = true;  // held back for one frame, to see the room before
  StepFrames(1);
  EXPECT_FALSE(goal->enabled()) << "hidden before the flight";
  EXPECT_FALSE(blob->activeSelf());
  wine->animating = false;
  StepFrames(1);
  // The fade-in starts in that frame: solved at once, whatever follows.
  EXPECT_TRUE(SolvedTexts::Solved);
  EXPECT_EQ(Count("world_zoom_movement"), 1);
  EXPECT_TRUE(blob->activeSelf());
  const MeshText* m = wine->meshText();
  // The four characters include the space at index 2, which has a slot but no visible shape.
  ASSERT_EQ(m->charCount, 4);
  ASSERT_FALSE(m->validChar[2]) << "the space";
  // The first leaves at once, from where it floated, upright and at its own size.
  ASSERT_EQ(flight->flying().size(), 1u);
  const float start = flight->flying()[0].startTime;
  // A letter's start time is the flight's text time plus its index times 0.005 s, so letter 0 has
  // nothing to wait for.
  EXPECT_FLOAT_EQ(start, SolvedTexts::textTime) << "no wait";
  const Vector3 from = flight->flying()[0].from;
  const Vector3 at = m->CurrentCharCenter(0);
  EXPECT_NEAR(at.x, from.x, 1e-4f);
  EXPECT_NEAR(at.y, from.y, 1e-4f);
  const Vector3 up0 = m->CurrentCharUp(0);
  EXPECT_NEAR(up0.x, 0, 1e-4f);
  // CurrentCharUp is not a unit vector: its length is the letter's height, so this one check
  // covers the scale as well.
  EXPECT_NEAR(up0.magnitude(), m->charBounds[0].size().y, 1e-3f);
  // The next frame (1/32 s) reaches the other slots; the space keeps its own, unflown.
  StepFrames(1);
  // One frame of 0.03125 s passes the last start, which is 3 * 0.005 = 0.015 s. Letters 0, 1 and 3
  // are therefore all in the air, while the space's slot at 0.010 s stays unused.
  ASSERT_EQ(flight->flying().size(), 3u);
  const int index[] = {0, 1, 3};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(flight->flying()[i].index, index[i]);
    EXPECT_FLOAT_EQ(flight->flying()[i].startTime, start + index[i] * 0.005f);
  }

  // The last letter leaves at 0.015 s and flies for 0.5 s, so it lands at 0.515 s, before this
  // wait ends.
  StepSeconds(0.6f);
  EXPECT_TRUE(flight->flying().empty()) << "each flies 0.5 s";
  for (int e : index) {
    SCOPED_TRACE(e);
    const Vector3 to = Landing(e);
    const Vector3 landed = m->CurrentCharCenter(e);
    EXPECT_NEAR(landed.x, to.x, 1e-3f);
    EXPECT_NEAR(landed.y, to.y, 1e-3f);
    // Turned a quarter to the left, as the goal letter is.
    const Vector3 up = m->CurrentCharUp(e);
    // A quarter turn to the left takes an up vector of (0, h) to (-h, 0), where h is the letter's
    // height.
    EXPECT_NEAR(up.x, -m->charBounds[e].size().y, 1e-3f);
    EXPECT_NEAR(up.y, 0, 1e-3f);
  }
  // The space counts as blocked too, although it never flew, so the total equals charCount and not
  // the three flights.
  EXPECT_EQ(wine->blockedChars, 4);
  StepSeconds(2);
  EXPECT_EQ(Count("world_zoom_movement"), 1) << "once";
}

TEST_F(SolvedTextsTest, TheFlightWaitsWhileAnyFoundTextStillMoves) {
  Build();
  root->SetActive(true);
  wine->animating = true;
  // A whole second is longer than a complete flight, so a flight that ignored the moving wine
  // would show up here.
  StepSeconds(1);
  EXPECT_FALSE(SolvedTexts::Solved);
  wine->animating = false;
  StepFrames(1);
  EXPECT_TRUE(SolvedTexts::Solved);
}

TEST_F(SolvedTextsTest, AShortGoalFliesOnlyItsOwnLettersWithOneWarning) {
  // The source has six letters and the goal three, so letters 3 to 5 have no place to go and must
  // stay out of the flight.
  Build("abcdef", "abc");
  root->SetActive(true);
  StepSeconds(1);
  EXPECT_EQ(wine->blockedChars, 3) << "no letter past the goal's arrays";
  const auto warnings = LogLines(engine::LogType::Warning);
  // Counting just the warnings that name both texts keeps unrelated warnings out of the result. It
  // must be one, not one for each letter left over.
  int named = 0;
  for (const std::string& w : warnings)
    named += w.find("WineGoal") != std::string::npos && w.find("WineText") != std::string::npos;
  EXPECT_EQ(named, 1);
}

TEST_F(SolvedTextsTest, LeavingMidFlightShowsTheGoalTextsOnTheNextEntry) {
  Build();
  root->SetActive(true);
  // Two frames are far less than the 0.5 s a letter flies, so the room is left with letters still
  // in the air.
  StepFrames(2);
  root->SetActive(false);
  root->SetActive(true);
  EXPECT_TRUE(goal->enabled());
  EXPECT_EQ(goal->color(), engine::Color::white);
  EXPECT_TRUE(blob->activeSelf());
  EXPECT_FLOAT_EQ(wine->visibility, 0) << "the source is hidden";
  StepSeconds(1);
  // The sound played when the flight first began; a count still at 1 shows that entering again did
  // not restart it.
  EXPECT_EQ(Count("world_zoom_movement"), 1);
}

TEST_F(SolvedTextsTest, TheCounterFiresAtTheThirdTextOnly) {
  GameObject* go = Make("TextCounter");
  auto* counter = go->AddComponent<BasementTextManager>();
  GameObject* glows[3];
  for (int i = 0; i < 3; ++i) {
    glows[i] = Make("Glow" + std::to_string(i));
    glows[i]->SetActive(false);
  }
  counter->text1Glow = glows[0];
  counter->text2Glow = glows[1];
  counter->text3Glow = glows[2];
  StepFrames(1);
  // The loop runs past three on purpose: at the fourth and fifth find the sound must not play
  // again and the glows must stay lit.
  for (int found = 1; found <= 5; ++found) {
    counter->AddInt();
    StepFrames(1);
    EXPECT_EQ(Count("gen_positive"), found >= 3 ? 1 : 0) << found;
    for (GameObject* g : glows) EXPECT_EQ(g->activeSelf(), found >= 3) << found;
  }
}

}  // namespace
}  // namespace game::testing
