/*
 * Checks that AnimateTitleText poses the letters of a title by word, with neighbouring words
 * moving in opposite directions. The fixture steps frames, and the tests compare the live quads in
 * meshText with a pose computed from the rest quads and the real time of that same frame. They
 * also check that the geometry is pushed once per frame and that a changed text gives a new rest
 * pose.
 */
#include "interface/text_anim/animate_title_text.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/time.h"
#include "engine/render/mesh.h"
#include "tests/interface/text_anim/text_anim_fixture.h"

namespace game::testing {
namespace {

using engine::Quaternion;
using engine::Vector3;

class AnimateTitleTextTest : public TextAnimTest {
 protected:
  AnimateTitleText* Title(std::string_view text, float moving) {
    engine::Typeset* t = MakeText(text, "Title");
    auto* anim = t->gameObject()->AddComponent<AnimateTitleText>();
    anim->typeset = t;
    anim->moving = moving;
    // Activated last, so the component starts with its typeset and moving already set.
    t->gameObject()->SetActive(true);
    return anim;
  }
  // Where character i's quad stands at real time T: each word bobs and tilts against the other.
  static void ExpectPosed(const MeshText& m, int i, float moving) {
    // Must be read in the frame that posed the quads; after another step the angles no longer
    // match.
    const float t = engine::Time::realtimeSinceStartup();
    const bool odd = i >= 3;  // "ab cd": the blank belongs to the first word
    const Vector3 c = m.CharCenter(i);
    const Vector3 nc = c + (odd ? Vector3::down : Vector3::up) * (std::sin(8 * t) * moving);
    const Quaternion turn =
        Quaternion::AngleAxis((odd ? -1.0f : 1.0f) * std::sin(12 * t) * 1.2f, Vector3::forward);
    // Corners turn about the rest centre, then shift with the bob. At sin(8t) = 1 and moving 0.5,
    // the first word stands 0.5 higher and the second 0.5 lower; the tilt peaks at 1.2 degrees.
    for (int k = 0; k < 4; ++k) {
      ExpectNear(m.LiveQuad(i)[k], turn * (m.RestQuad(i)[k] - c) + nc);
    }
  }
};

TEST_F(AnimateTitleTextTest, OddAndEvenWordsBobAndRockAgainstEachOtherOnRealTime) {
  AnimateTitleText* anim = Title("ab cd", 0.5f);
  engine::Time::SetTimeScale(0);  // the game paused: the title still moves
  for (int frame = 0; frame < 5; ++frame) {
    StepFrames(1);
    SCOPED_TRACE(frame);
    for (int i : {0, 1, 3, 4}) ExpectPosed(anim->meshText, i, 0.5f);
  }
  // Chars 1 and 3 in opposite words: one above its rest centre, one below.
  const float lift1 = anim->meshText.CurrentCharCenter(1).y;
  const float lift3 = anim->meshText.CurrentCharCenter(3).y;
  EXPECT_NE(lift1, 0.0f);
  EXPECT_NEAR(lift1, -lift3, 1e-5f);
}

TEST_F(AnimateTitleTextTest, StillRocksWithoutBobbingAndPushesOncePerFrame) {
  AnimateTitleText* anim = Title("ab cd", 0);
  StepFrames(2);
  engine::Typeset* t = anim->typeset.get();
  const int pushes = t->pushCounts().geometry;
  StepFrames(3);
  EXPECT_EQ(t->pushCounts().geometry, pushes + 3);
  const MeshText& m = anim->meshText;
  // With moving 0 the bob term vanishes, so the centre stays at rest while the tilt goes on.
  ExpectPosed(m, 0, 0);
  ExpectNear(m.CurrentCharCenter(0), m.CharCenter(0));
  const Vector3 up = m.CurrentCharUp(0);
  // An up vector turned by angle a is (-sin a, cos a), so atan2(-x, y) gives a back; the factor
  // turns radians into degrees.
  const float degrees = std::atan2(-up.x, up.y) * 57.29578f;
  EXPECT_NEAR(degrees, std::sin(12 * engine::Time::realtimeSinceStartup()) * 1.2f, 1e-3f);
  EXPECT_NE(degrees, 0.0f);
  EXPECT_EQ(t->textInfo().meshInfo[0].mesh->vertices()[0], m.LiveQuad(0)[0]);
}

TEST_F(AnimateTitleTextTest, ANewTextIsTakenAsTheNewRestPose) {
  AnimateTitleText* anim = Title("ab cd", 0.5f);
  StepFrames(1);
  anim->typeset->SetText("abc de fg");  // a change of language
  StepFrames(1);
  EXPECT_EQ(anim->textString, "abc de fg");
  EXPECT_EQ(anim->meshText.charCount, 9);
  EXPECT_EQ(anim->meshText.wordCount, 3);
  ExpectNear(anim->meshText.CharCenter(8), Vector3(2.0f, 0, 0));
}

}  // namespace
}  // namespace game::testing
