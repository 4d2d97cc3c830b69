/*
 * Checks that SplineText sizes a text to its share of a path, stands the letters on it and fades
 * them. Its fields are set while the object is inactive, then frames are stepped and the live
 * quads and colours are read through its meshText. Colours are pushed on each frame, but geometry
 * follows a rebuild of the path, so tests that need the letters laid anew move the path's last
 * joint.
 */
#include "interface/text_anim/spline_text.h"

#include <gtest/gtest.h>

#include <vector>

#include "effects/paths/simple_path.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "tests/effects/paths/path_fixture.h"
#include "tests/interface/text_anim/text_anim_fixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

// "abcd" on a path 10 long with textRange 0.8: the rect is 8 wide and anchored 5 along;
// the letters' centres lie at 0.425, 0.475, 0.525 and 0.575 of the path.
class SplineTextTest : public PathTest {
 protected:
  // The object is activated last, so SplineText starts with its text, path and ranges in place.
  SplineText* Along(SimplePath* path, const char* text = "abcd") {
    engine::GameObject* go = Make("RopeText");
    go->SetActive(false);
    auto* t = go->AddComponent<engine::Typeset>();
    t->SetFontSize(10);
    t->SetAlignment(engine::TextAlignment::Center);
    t->rectTransform()->SetSizeDelta(engine::Vector2(4, 1));
    t->SetText(text);
    auto* st = go->AddComponent<SplineText>();
    st->typeset = t;
    st->spline = path;
    st->textRange = 0.8f;
    st->fadeRange = 0.2f;
    go->SetActive(true);
    return st;
  }
  SimplePath* Upwards() {
    std::vector<Vector3> at;
    for (int i = 0; i <= 10; ++i) at.emplace_back(0, static_cast<float>(i), 0);
    return MakePathOf(at);
  }
  static std::vector<int> Alphas(const SplineText* st) {
    std::vector<int> out;
    for (int i = 0; i < st->meshText.charCount; ++i) out.push_back(st->meshText.LiveColors(i)[0].a);
    return out;
  }
};

// The width is 0.8 of the length 10, so 8, and the height grows by the same factor 8 / 4 from 1 to
// 2. The 2 units left over are split between both ends, hence the offset 1 and the middle at 1 + 4
// = 5.
TEST_F(SplineTextTest, TheTextIsFittedToItsShareOfThePath) {
  SplineText* st = Along(Upwards());
  StepFrames(1);
  EXPECT_FLOAT_EQ(st->ropeLength, 10);
  EXPECT_FLOAT_EQ(st->textOffset, 1);
  const engine::Rect r = st->typeset->rectTransform()->rect();
  EXPECT_FLOAT_EQ(r.width, 8);
  EXPECT_FLOAT_EQ(r.height, 2) << "in proportion";
  EXPECT_EQ(st->transform()->localPosition(), Vector3(5, 0, 0));
}

TEST_F(SplineTextTest, LettersStandOnThePathTurnedAlongIt) {
  SimplePath* path = Upwards();
  SplineText* st = Along(path);
  StepFrames(1);
  const float along[] = {0.425f, 0.475f, 0.525f, 0.575f};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    // Placements are in world space and the quads in the text's own space, so the point is
    // converted before comparing.
    const Vector3 onPath = st->transform()->InverseTransformPoint(path->GetPlacement(along[i]).pos);
    ExpectNear(st->meshText.CurrentCharCenter(i), Vector3(onPath.x, onPath.y, 0), 1e-4f);
    // The path runs up the screen, so a letter's up points to -x.
    ExpectNear(st->meshText.CurrentCharUp(i), Vector3(-1, 0, 0), 1e-4f);
  }
}

// With bVis 0.5 and fadeRange 0.2 the alpha falls from full at 0.4 of the path to nothing at 0.6:
// the letter at 0.425 gets 0.175 / 0.2 = 0.875, and 223.1 is cut to 223. The two fronts multiply,
// so both at halfway give 0.875 * 0.875 * 255 = 195.2, stored as 195.
TEST_F(SplineTextTest, TwoFrontsAndTheOpacitySetEachLettersAlpha) {
  SplineText* st = Along(Upwards());
  const struct {
    const char* what;
    float aVis, bVis, visiblity, fadeRange;
    std::vector<int> alphas;
  } cases[] = {
      {"whole", 1, 1, 1, 0.2f, {255, 255, 255, 255}},
      {"half opaque", 1, 1, 0.5f, 0.2f, {127, 127, 127, 127}},
      {"front halfway", 1, 0.5f, 1, 0.2f, {223, 159, 95, 31}},
      {"both fronts halfway", 0.5f, 0.5f, 1, 0.2f, {195, 99, 35, 3}},
      {"hidden", 0, 1, 1, 0.2f, {0, 0, 0, 0}},
      {"no fade range shows nothing", 1, 1, 1, 0, {0, 0, 0, 0}},
      {"over-bright saturates", 1, 1, 3, 0.2f, {255, 255, 255, 255}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    st->aVis = c.aVis;
    st->bVis = c.bVis;
    st->visiblity = c.visiblity;
    st->fadeRange = c.fadeRange;
    StepFrames(1);
    EXPECT_EQ(Alphas(st), c.alphas);
  }
}

TEST_F(SplineTextTest, GeometryIsPushedOnlyWhenThePathWasRebuilt) {
  SimplePath* path = Upwards();
  SplineText* st = Along(path);
  StepFrames(2);
  engine::Typeset* t = st->typeset.get();
  // A copy, so the pushes that follow do not change the numbers compared against.
  const auto before = t->pushCounts();
  StepFrames(2);
  EXPECT_EQ(t->pushCounts().geometry, before.geometry);
  EXPECT_EQ(t->pushCounts().colors, before.colors + 2);

  Joint(path, 6)->SetPosition(Vector3(2, 6, 0));
  StepFrames(1);
  EXPECT_EQ(t->pushCounts().geometry, before.geometry) << "only the last joint rebuilds";
  Joint(path, 10)->SetPosition(Vector3(0.5f, 10, 0));
  StepFrames(1);
  EXPECT_EQ(t->pushCounts().geometry, before.geometry + 1);
  EXPECT_NE(st->meshText.CurrentCharUp(3).x, -1.0f) << "the bent path turned the letters";
}

// The first BlockedChars letters are skipped for both colour and position. Setting bVis to 0 and
// moving the last joint would otherwise hide and re-lay them, as the fourth letter's alpha of 0
// shows.
TEST_F(SplineTextTest, BlockedCharactersKeepWhatAnotherAnimationGaveThem) {
  SimplePath* path = Upwards();
  SplineText* st = Along(path);
  StepFrames(1);
  st->BlockedChars = 3;
  st->bVis = 0;
  for (int i = 0; i < 3; ++i) {
    st->meshText.SetCharColor(i, engine::Color32(255, 0, 0, 200));
    st->meshText.SetCharCenter(i, Vector3(0, 7, 0));
  }
  Joint(path, 10)->SetPosition(Vector3(3, 10, 0));
  StepFrames(1);
  EXPECT_EQ(Alphas(st), (std::vector<int>{200, 200, 200, 0}));
  for (int i = 0; i < 3; ++i) ExpectNear(st->meshText.CurrentCharCenter(i), Vector3(0, 7, 0));
}

}  // namespace
}  // namespace game::testing
