/*
 * Checks the spilled wine, whose text flows out letter by letter while a puddle grows, from the
 * timing of single letters up to whole visits to the room. Build wires a PuddleText by hand and
 * enables it, at which point it reads the static flags Spilled and SolvedTexts::Solved; a test
 * that wants a later state of the story sets them first. Some tests then write spillLerp,
 * visibility or size directly to look at one formula, while others pull the cork and let time run.
 * Letter positions and colours are read from the live mesh of meshText().
 */
#include "levels/level2/puddle_text.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/animation_curve.h"
#include "engine/physics/box_collider.h"
#include "engine/text/typeset.h"
#include "engine/ui/rect_transform.h"
#include "framework/input/controll.h"
#include "framework/save/save_system.h"
#include "levels/level2/solved_texts.h"
#include "tests/levels/level2/level2_fixture.h"
#include "tests/levels/level2/level2_kit.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::Keyframe;
using engine::Vector3;

// The wine's text laid out on the floor, the tap above it to the left and the spill point
// below its left end; the puddle grows along a straight curve and the letters do not hop.
class PuddleTextTest : public Level2PartTest {
 protected:
  // The root is inactive until the references and curves are set, so that PuddleText comes up with
  // them complete; one more frame lays out the letters. The flags and spillAt must have their
  // values before the call.
  void Build(const char* words = "red wine") {
    root = Make("Wine");
    root->SetActive(false);
    GameObject* textGo = Make("WineText", root);
    text = textGo->AddComponent<engine::Typeset>();
    text->SetFontSize(10);
    text->rectTransform()->SetSizeDelta(engine::Vector2(8, 1));
    text->SetText(words);
    GameObject* pour = Make("PourPoint", root);
    pour->transform()->SetPosition({-6, 5, 0});
    GameObject* spill = Make("SpillPoint", root);
    spill->transform()->SetPosition(spillAt);
    puddleGo = Make("Puddle", root);
    cork = Make("Cork", root)->AddComponent<engine::BoxCollider>();
    wine = root->AddComponent<PuddleText>();
    wine->richText = text;
    wine->pourPoint = pour->transform();
    wine->spillPoint = spill->transform();
    wine->puddle = puddleGo->transform();
    wine->clickCollider = cork;
    // Both keys have slope 1, so the growth equals its input and expected positions can be worked
    // out by hand.
    wine->puddleGrowth = engine::AnimationCurve({Keyframe(0, 0, 1, 1), Keyframe(1, 1, 1, 1)});
    wine->spillBounce = engine::AnimationCurve({Keyframe(0, 0), Keyframe(1, 0)});
    root->SetActive(true);
    StepFrames(1);
  }
  // Build reads this, so a change takes effect with the next Build.
  Vector3 spillAt{-5, -1, 0};
  GameObject* root = nullptr;
  GameObject* puddleGo = nullptr;
  engine::Typeset* text = nullptr;
  engine::BoxCollider* cork = nullptr;
  PuddleText* wine = nullptr;
};

TEST_F(PuddleTextTest, TheFarthestLettersLeaveFirstAndShowWithinTheirFirstFortieth) {
  Build();
  // The distances are set by hand, from nearest to farthest, in place of those measured from the
  // text.
  wine->spillDist = {0, 0.5f, 1};
  struct Row {
    float spillLerp;
    float expected[3];
  };
  // The rows fit a window 0.4 long that opens at 0.6 x (1 - distance). The middle letter, at
  // distance 0.5, starts at 0.3, so a spillLerp of 0.5 gives (0.5 - 0.3) / 0.4 = 0.5; the nearest
  // starts at 0.6 and arrives last, at 1.
  const Row rows[] = {{0, {0, 0, 0}},
                      {0.2f, {0, 0, 0.5f}},
                      {0.5f, {0, 0.5f, 1}},
                      {0.8f, {0.5f, 1, 1}},
                      {1, {1, 1, 1}}};
  for (const Row& r : rows) {
    wine->spillLerp = r.spillLerp;
    for (int c = 0; c < 3; ++c)
      EXPECT_NEAR(wine->GetCharLerp(c), r.expected[c], 1e-5f) << r.spillLerp << " char " << c;
  }
  // The alpha is 40 x t, held at 1, times the visibility and 255, with the fraction cut off: 0.013
  // gives 0.52 x 255 = 132.6, so 132, and half visibility gives 127.5, so 127.
  struct Alpha {
    float t, visibility;
    int alpha;
  };
  // Truncated: 0.01 x 40 is a hair under 0.4 in single precision.
  for (const Alpha& a : {Alpha{0, 1, 0}, Alpha{0.01f, 1, 101}, Alpha{0.013f, 1, 132},
                         Alpha{0.025f, 1, 255}, Alpha{1, 0.5f, 127}, Alpha{1, 0, 0}})
    EXPECT_EQ(PuddleText::AlphaOf(a.t, a.visibility), a.alpha) << a.t << " x " << a.visibility;
}

TEST_F(PuddleTextTest, ASpreadLetterStandsAtItsPlaceAfterTheNinthNotAfterTheTenth) {
  PuddleText::Spilled = true;
  Build();
  wine->size = 0;  // no hop, no ripple: only the spread
  // size was changed after Build had already placed the letters, so they need another frame to be
  // placed without the hop and ripple.
  StepFrames(1);
  const MeshText* m = wine->meshText();
  ASSERT_GT(m->charCount, 2);
  for (int c = 0; c < m->charCount; ++c) {
    if (!m->validChar[c]) continue;
    SCOPED_TRACE(c);
    // t is 1 for all: u = 1 - 0.11111112, the spread 1 and the growth straight.
    const Vector3 expected =
        wine->startSpill + (m->CharCenter(c) - wine->startSpill) * (1 - 0.11111112f);
    // The letters stop about 0.889 of the way out. One whose centre lies 9 units from startSpill
    // stands at 8; taking off a tenth instead would put it at 8.1, far outside the tolerance.
    const Vector3 at = m->CurrentCharCenter(c);
    EXPECT_NEAR(at.x, expected.x, 1e-3f);
    EXPECT_NEAR(at.y, expected.y, 1e-3f);
  }
}

// The flight has taken the first letters: they keep their colour here but are moved no more.
TEST_F(PuddleTextTest, TakenLettersAreColouredButNotPlaced) {
  PuddleText::Spilled = true;
  Build();
  wine->SetBlockedChars(2);
  MeshText* m = wine->meshText();
  // The corners and the alpha of letter 0 get values the spill would not give, so the next frame
  // shows which of the two it writes. Blocking 2 letters covers indices 0 and 1.
  for (int k = 0; k < 4; ++k) m->LiveQuad(0)[k] = Vector3(50, 50, 0);
  m->LiveColors(0)[0].a = 7;
  wine->visibility = 0.5f;
  StepFrames(1);
  EXPECT_EQ(m->LiveQuad(0)[0], Vector3(50, 50, 0)) << "left where the flight put it";
  EXPECT_EQ(m->LiveColors(0)[0].a, 127) << "still coloured";
  // Index 4 is the w of "red wine", past the blocked letters and the space, so it must still be
  // placed near its own centre.
  ASSERT_TRUE(m->validChar[4]);
  EXPECT_LT(Vector3::Distance(m->CurrentCharCenter(4), m->CharCenter(4)), 3) << "placed";
}

TEST_F(PuddleTextTest, ACorkPulledSpillsForEightSecondsAndEndsInStillWine) {
  Build();
  EXPECT_TRUE(cork->enabled());
  EXPECT_EQ(puddleGo->transform()->localScale(), Vector3::zero);
  // The second argument is true for the press and false for the release; only the release on the
  // cork starts the spill.
  Controll::onTappedCollider.Invoke(cork, true);
  EXPECT_FALSE(PuddleText::Spilled) << "a press does nothing";
  Controll::onTappedCollider.Invoke(cork, false);
  EXPECT_TRUE(PuddleText::Spilled);
  EXPECT_TRUE(SaveSystem::GetBool("02.Wine", false));
  EXPECT_EQ(Count("_01basement_barrel_cork"), 1);
  EXPECT_EQ(Count("_01basement_wine_spilling_start"), 1);
  EXPECT_TRUE(wine->animating);
  Controll::onTappedCollider.Invoke(cork, false);
  EXPECT_EQ(Count("_01basement_barrel_cork"), 1) << "once";
  // 5.3 s is just past the end of the stream, while the letters are still spreading. The next 2.8
  // s bring the total to 8.1 s, past the end of the whole spill.
  StepSeconds(5.3f);
  EXPECT_EQ(Count("_01basement_wine_spilling_stop"), 1) << "the stream ends at 5.25 s";
  EXPECT_TRUE(wine->animating);
  StepSeconds(2.8f);
  EXPECT_FALSE(wine->animating);
  EXPECT_FLOAT_EQ(wine->spillLerp, 1);
  StepSeconds(10);
  EXPECT_FLOAT_EQ(wine->rippleSize, 0) << "a fresh spill ends still";
  EXPECT_FLOAT_EQ(wine->rippleSpeed, 0);
  // The stop sound belongs to the end of the stream and must not come again when the spill itself
  // ends.
  EXPECT_EQ(Count("_01basement_wine_spilling_stop"), 1);
}

TEST_F(PuddleTextTest, LeavingDuringThePourStopsItsSoundAndTheNextEntryShowsThePuddle) {
  Build();
  Controll::onTappedCollider.Invoke(cork, false);
  // Two seconds in, the stream is still running, so the stop sound counted below can only come
  // from switching the room off.
  StepSeconds(2);
  root->SetActive(false);
  EXPECT_EQ(Count("_01basement_wine_spilling_stop"), 1) << "no pour sound outlives the room";
  EXPECT_FALSE(wine->animating);
  EXPECT_FLOAT_EQ(wine->spillLerp, 0);
  // Spilled stayed true when the room was left, so enabling jumps to the finished puddle with the
  // cork off, and the wine ripples, unlike the still end of a spill watched through.
  root->SetActive(true);
  EXPECT_FLOAT_EQ(wine->spillLerp, 1);
  EXPECT_EQ(puddleGo->transform()->localScale(), Vector3::one);
  EXPECT_FALSE(cork->enabled());
  EXPECT_FLOAT_EQ(wine->rippleAmplitude, 15);
  EXPECT_FLOAT_EQ(wine->rippleSize, 0.06f);
  EXPECT_FLOAT_EQ(wine->rippleSpeed, 2.25f);
  // This goes past the 5.25 s mark of the abandoned pour; a second stop sound would mean that it
  // was still running.
  StepSeconds(6);
  EXPECT_EQ(Count("_01basement_wine_spilling_stop"), 1);
}

TEST_F(PuddleTextTest, AfterTheFlightTheSpilledTextIsHidden) {
  PuddleText::Spilled = true;
  SolvedTexts::Solved = true;
  Build();
  EXPECT_FLOAT_EQ(wine->visibility, 0);
  const MeshText* m = wine->meshText();
  // Visibility 0 has to reach the mesh too, so the alpha of each visible letter is checked and not
  // just the field.
  for (int c = 0; c < m->charCount; ++c) {
    if (m->validChar[c]) {
      EXPECT_EQ(m->LiveColors(c)[0].a, 0) << c;
    }
  }
}

TEST_F(PuddleTextTest, OneLetterAtTheSpillPointHasDistanceZero) {
  Build("o");
  // The first Build serves to find where the letter's centre lies. With the spill point put there,
  // the sole distance is 0 and so is the largest, and scaling by it would be 0 / 0. The first root
  // is switched off before the second is built.
  spillAt = wine->meshText()->CharCenter(0);
  root->SetActive(false);
  Build("o");
  ASSERT_EQ(wine->spillDist.size(), 1u);
  EXPECT_EQ(wine->spillDist[0], 0) << "no division by a zero largest distance";
  EXPECT_FALSE(std::isnan(wine->GetCharLerp(0)));
}

}  // namespace
}  // namespace game::testing
