/*
 * Drives the chapter text through whole runs: ShowText sets the line up, letters appear on a
 * timer, the arrow waits for a release, and the text fades before the callback runs. Time advances
 * only through StepFrames, at 1/32 s a frame, so the tests can name the exact frame of a letter or
 * sound event. Input comes from InputDriver, and sounds are read back from the calls Aurix
 * recorded. Animating and meshText are static, so overlapping runs share them, and several tests
 * check that an older run leaves a newer one alone.
 */
#include "interface/text_anim/chapter_text_anim.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/audio/aurix.h"
#include "engine/camera/camera.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/typeset.h"
#include "framework/core/game_manager.h"
#include "framework/core/sister_set.h"
#include "framework/sound/audio_manager.h"
#include "interface/text/xml_read.h"
#include "interface/text/xml_text.h"
#include "tests/interface/text/text_test_support.h"
#include "tests/interface/text_anim/text_anim_rig.h"

namespace game {
namespace {

using engine::Vector2;
using engine::Vector3;

// The lengths feed the frame counts below: four drawn letters plus a blank, three letters, and
// forty letters.
constexpr const char* kTable = R"(<allTexts>
  <text id="Before_Intro"><en>ab cd</en></text>
  <text id="End_Text1"><en>xyz</en></text>
  <text id="Forty"><en>abcdefghijabcdefghijabcdefghijabcdefghij</en></text>
</allTexts>)";

// The chapter text rig over a small text table.
class ChapterTextAnimTest : public test::TextTest {
 protected:
  void SetUp() override {
    TextTest::SetUp();
    XmlRead::LoadFromText(kTable);
    // Decides the ending of the press sound's name: bre for this setting, iso for the other.
    SisterSet::SetBrenna(true);
    AudioManager::Instance();
    rig = textanimrig::MakeChapterText();
    root = rig.root;
    cam = rig.cam;
    text = rig.text;
    arrow = rig.arrow;
    arrowSprite = rig.arrowSprite;
    blob = rig.blob;
    anim = rig.anim;
    // Lets the new objects run a first frame; the recorded calls are then cleared so that a test
    // sees only its own events.
    StepFrames(1);
    engine::Aurix::ClearCalls();
  }

  // "name@frame" of every posted event; all come from the chapter text's object.
  static std::vector<std::string> Events() {
    std::vector<std::string> out;
    for (const engine::AurixCall& c : engine::Aurix::calls()) {
      // Other kinds of audio calls are recorded too and would upset the exact comparisons.
      if (c.op != engine::AurixOp::PostEvent) continue;
      EXPECT_EQ(c.emitterName, "Chapter");
      out.push_back(fmt::format("{}@{}", c.name, c.frame));
    }
    return out;
  }
  std::vector<int> Alphas() const {
    std::vector<int> out;
    const MeshText& m = ChapterTextAnim::meshText;
    for (int i = 0; i < m.charCount; ++i) {
      // Blanks have no quad to colour, so "ab cd" gives four values, not five. Corner 0 stands for
      // the whole letter.
      if (m.validChar[i]) out.push_back(m.LiveColors(i)[0].a);
    }
    return out;
  }
  Vector2 ArrowOnScreen() const { return rig.ArrowOnScreen(); }
  // Steps until the callback ran (or the limit); returns the frames stepped.
  int StepUntil(const bool& flag, int limit = 400) {
    int frames = 0;
    // The flag is a reference, so a callback that sets it during a step ends the loop. The limit
    // keeps a run that never calls back from hanging the test; callers check the flag or the
    // count.
    while (!flag && frames < limit) {
      StepFrames(1);
      ++frames;
    }
    return frames;
  }

  textanimrig::ChapterRig rig;
  // Shorthands for the rig's parts, null until SetUp fills them.
  engine::GameObject* root = nullptr;
  engine::Camera* cam = nullptr;
  engine::Typeset* text = nullptr;
  engine::BoxCollider* arrow = nullptr;
  engine::SpriteRenderer* arrowSprite = nullptr;
  engine::SpriteRenderer* blob = nullptr;
  ChapterTextAnim* anim = nullptr;
};

TEST_F(ChapterTextAnimTest, CreationWidensTheArrowAndHidesArrowAndBlob) {
  EXPECT_TRUE(anim->arrowSize.EqualsExact(Vector3(1, 0.5f, 1)));
  // The collider grows by 1 on each axis, from (1, 0.5, 1) to (2, 1.5, 2), while arrowSize keeps
  // the original size that placement uses.
  EXPECT_TRUE(arrow->size.EqualsExact(Vector3(2, 1.5f, 2)));
  EXPECT_FALSE(arrow->gameObject()->activeSelf());
  EXPECT_FALSE(blob->enabled());
  EXPECT_EQ(anim->sR.get(), arrowSprite);
  EXPECT_EQ(ChapterTextAnim::Inst(), anim);
  EXPECT_FALSE(ChapterTextAnim::Animating);
  engine::InputDriver::Tap(Vector2(10, 10));
  StepFrames(3);
  EXPECT_TRUE(Events().empty()) << "no press sound while no text types";
}

TEST_F(ChapterTextAnimTest, ARunTypesWaitsForTheArrowFadesAndCallsBackOnce) {
  int called = 0;
  bool done = false;
  const int start = engine::Time::frameCount();
  ChapterTextAnim::ShowText(
      "Before_Intro", [&] { ++called, done = true; }, 0);

  // Set up at once: "ab cd" is 2.5 by 1; the arrow (1 by 0.5 at scale 1) below its right
  // end, the blob behind it.
  EXPECT_TRUE(ChapterTextAnim::Animating);
  EXPECT_TRUE(text->enabled());
  EXPECT_EQ(text->text(), "ab cd");
  // The first letter shows in the call itself, before any frame has passed.
  EXPECT_EQ(Alphas(), (std::vector<int>{255, 0, 0, 0}));
  // In x, the text's right end is at 1.25, and half the arrow's width of 1 comes off: 0.75.
  EXPECT_TRUE(arrow->transform()->localPosition().EqualsExact(Vector3(0.75f, -1.75f, 0)));
  EXPECT_TRUE(blob->transform()->localPosition().EqualsExact(Vector3(0, -0.375f, 0)));
  EXPECT_FLOAT_EQ(blob->size().x, 2.5f / 1.65f + 22);
  EXPECT_FLOAT_EQ(blob->size().y, 1 / 1.65f + 0.25f + 23);
  EXPECT_TRUE(blob->enabled());
  EXPECT_FALSE(arrow->gameObject()->activeSelf());

  // 0.045 s per drawn letter, the remainder carried: at 1/32 s frames the letters come
  // in frames 2, 3 (the blank costs nothing) and 5, the stop in frame 6 (0.18 s).
  const std::vector<int> expected[] = {{255, 0, 0, 0},
                                       {255, 255, 0, 0},
                                       {255, 255, 255, 0},
                                       {255, 255, 255, 0},
                                       {255, 255, 255, 255}};
  // The four waits end at 0.045, 0.09, 0.135 and 0.18 s, which is 1.44, 2.88, 4.32 and 5.76
  // frames, so they take effect in frames 2, 3, 5 and 6. Restarting the timer at each letter would
  // instead cost two whole frames per letter.
  for (const auto& alphas : expected) {
    StepFrames(1);
    EXPECT_EQ(Alphas(), alphas) << engine::Time::frameCount() - start;
  }
  EXPECT_FALSE(arrow->gameObject()->activeSelf());
  // Frame 6 ends the wait after the last letter; the arrow appears and the stop event is posted
  // together.
  StepFrames(1);
  EXPECT_TRUE(arrow->gameObject()->activeSelf());
  EXPECT_EQ(Events(),
            (std::vector<std::string>{fmt::format("world_text_type_start@{}", start),
                                      fmt::format("world_text_type_stop@{}", start + 6)}));

  // A release away from the arrow does nothing but the press sound.
  engine::InputDriver::Tap(Vector2(10, 10));
  StepFrames(20);
  EXPECT_EQ(called, 0);
  engine::InputDriver::Tap(ArrowOnScreen());
  // Tap only queues the input: the press arrives in the next frame and the release in the one
  // after.
  const int tapFrame = engine::Time::frameCount() + 1;
  const int frames = StepUntil(done);
  EXPECT_EQ(called, 1);
  // Release in the frame after the press, then 0.5 s of fade: 16 frames.
  EXPECT_EQ(frames, 1 + 16);
  EXPECT_FALSE(ChapterTextAnim::Animating);
  EXPECT_FALSE(text->enabled());
  EXPECT_EQ(text->text(), "");
  // The press beside the arrow sounds in its press frame, start + 7, whereas the one on the arrow
  // sounds only when it is released, one frame after tapFrame.
  EXPECT_EQ(Events(), (std::vector<std::string>{fmt::format("world_text_type_start@{}", start),
                                                fmt::format("world_text_type_stop@{}", start + 6),
                                                fmt::format("intr_release_bre@{}", start + 7),
                                                fmt::format("intr_release_bre@{}", tapFrame + 1)}));
  EXPECT_FALSE(arrow->gameObject()->activeSelf());
  EXPECT_FALSE(blob->enabled());
  // Further frames must not run the callback a second time.
  StepFrames(30);
  EXPECT_EQ(called, 1);
}

TEST_F(ChapterTextAnimTest, FortyLettersTakeOnePointEightSecondsOrFasterAfterAPress) {
  struct Case {
    const char* what;
    bool press;
    int stopFrame;  // 1.8 s is 57.6 frames; 0.045 + 39 x 0.01 = 0.435 s is 13.9
  };
  for (const Case& c :
       {Case{"untouched", false, 58}, Case{"pressed in the first wait", true, 14}}) {
    SCOPED_TRACE(c.what);
    SisterSet::SetBrenna(false);
    engine::Aurix::ClearCalls();
    const int start = engine::Time::frameCount();
    bool done = false;
    ChapterTextAnim::ShowText(
        "Forty", [&] { done = true; }, 0);
    // Pressed before the first step, so it arrives in frame 1, inside the first wait of 1.44
    // frames. That wait still runs its full 0.045 s; only the 39 after it shorten to 0.01 s.
    if (c.press) engine::InputDriver::Press(Vector2(10, 10));
    StepFrames(1);
    if (c.press) engine::InputDriver::Release();
    // 71 frames in all, past the slower stop at frame 58, so the arrow is showing when the tap
    // below aims at it.
    StepFrames(70);
    std::vector<std::string> expected;
    expected.push_back(fmt::format("world_text_type_start@{}", start));
    if (c.press) expected.push_back(fmt::format("intr_release_iso@{}", start + 1));
    expected.push_back(fmt::format("world_text_type_stop@{}", start + c.stopFrame));
    EXPECT_EQ(Events(), expected);
    // Finish the run so the next case starts idle.
    engine::InputDriver::Tap(ArrowOnScreen());
    StepUntil(done);
    ASSERT_TRUE(done);
  }
}

TEST_F(ChapterTextAnimTest, ANewerRequestStopsAnOlderTypingRunWhichNeverCallsBack) {
  int calledA = 0, calledB = 0;
  bool doneB = false;
  const int start = engine::Time::frameCount();
  ChapterTextAnim::ShowText(
      "Before_Intro", [&] { ++calledA; }, 0);
  // The older run is now in the middle of typing and has already posted its start event.
  StepFrames(2);
  ChapterTextAnim::ShowText(
      "End_Text1", [&] { ++calledB, doneB = true; }, 0);
  EXPECT_EQ(text->text(), "xyz");
  StepFrames(1);  // the older run sees it is outnumbered
  // The flag is shared, so the older run must not clear it on its way out.
  EXPECT_TRUE(ChapterTextAnim::Animating) << "the newer text still types";
  EXPECT_EQ(Alphas(), (std::vector<int>{255, 0, 0})) << "the older run left the text alone";
  StepFrames(4);
  EXPECT_TRUE(arrow->gameObject()->activeSelf());
  engine::InputDriver::Tap(ArrowOnScreen());
  StepUntil(doneB);
  // Being replaced drops the callback for good; it is not put off until the newer text ends.
  EXPECT_EQ(calledA, 0);
  EXPECT_EQ(calledB, 1);
  EXPECT_FALSE(ChapterTextAnim::Animating);
  const std::vector<std::string> events = Events();
  ASSERT_GE(events.size(), 4u);
  // Only the first four events are compared, because the tap's press sound follows them. The older
  // run still posts its stop, in the first frame after being replaced, so each start has its stop.
  EXPECT_EQ(std::vector<std::string>(events.begin(), events.begin() + 4),
            (std::vector<std::string>{fmt::format("world_text_type_start@{}", start),
                                      fmt::format("world_text_type_start@{}", start + 2),
                                      fmt::format("world_text_type_stop@{}", start + 3),
                                      // "xyz": three letters, 0.135 s, 4.3 frames
                                      fmt::format("world_text_type_stop@{}", start + 2 + 5)}));
}

TEST_F(ChapterTextAnimTest, ARunOutnumberedInItsDelayEndsWithoutTouchingTheNewerText) {
  int calledA = 0, calledB = 0;
  bool doneB = false;
  const int start = engine::Time::frameCount();
  ChapterTextAnim::ShowText(
      "Before_Intro", [&] { ++calledA; }, 0.5f);
  // A run counts as animating from the call on, delay included, though nothing is visible yet.
  EXPECT_TRUE(ChapterTextAnim::Animating);
  EXPECT_FALSE(text->enabled()) << "nothing shows during the delay";
  StepFrames(2);
  ChapterTextAnim::ShowText(
      "Forty", [&] { ++calledB, doneB = true; }, 0);
  StepFrames(20);  // the older delay ends at frame 16, in the newer text's typing
  EXPECT_EQ(text->text(), "abcdefghijabcdefghijabcdefghijabcdefghij");
  // If the older run had set its text when its delay ended, this would be the 5 characters of "ab
  // cd".
  EXPECT_EQ(ChapterTextAnim::meshText.charCount, 40);
  EXPECT_TRUE(ChapterTextAnim::Animating);
  StepFrames(60);
  engine::InputDriver::Tap(ArrowOnScreen());
  StepUntil(doneB);
  EXPECT_EQ(calledA, 0);
  EXPECT_EQ(calledB, 1);
  EXPECT_FALSE(ChapterTextAnim::Animating);
  const std::vector<std::string> events = Events();
  ASSERT_GE(events.size(), 2u);
  // The delayed run would have posted its start only after the delay, so neither a start nor a
  // stop of its own appears. The newer one begins at start + 2 and stops 58 frames later.
  EXPECT_EQ(std::vector<std::string>(events.begin(), events.begin() + 2),
            (std::vector<std::string>{fmt::format("world_text_type_start@{}", start + 2),
                                      fmt::format("world_text_type_stop@{}", start + 2 + 58)}))
      << "the older run posts nothing";
}

TEST_F(ChapterTextAnimTest, ACallbackMayShowTheNextTextAtOnce) {
  bool second = false;
  ChapterTextAnim::ShowText(
      "End_Text1",
      [&] {
        // Called from inside the ending run, so that run has to finish its own clean-up before the
        // callback; clearing Animating or hiding the text afterwards would wipe out this new
        // request.
        ChapterTextAnim::ShowText(
            "Before_Intro", [&] { second = true; }, 0);
      },
      0);
  // The three letters are done in frame 5, so the arrow is already waiting.
  StepFrames(10);
  engine::InputDriver::Tap(ArrowOnScreen());
  StepFrames(2 + 15);  // the release, then the fade's last frame calls back
  EXPECT_TRUE(ChapterTextAnim::Animating);
  EXPECT_TRUE(text->enabled());
  EXPECT_EQ(text->text(), "ab cd");
  // Only the first letter is lit: the new text was set up in this very frame and no typing step
  // has followed.
  EXPECT_EQ(Alphas(), (std::vector<int>{255, 0, 0, 0}));
  StepFrames(10);
  engine::InputDriver::Tap(ArrowOnScreen());
  StepFrames(2 + 15);
  EXPECT_TRUE(second);
  EXPECT_FALSE(ChapterTextAnim::Animating);
}

TEST_F(ChapterTextAnimTest, TheArrowGrowsUnderThePointerAndShrinksWhilePressed) {
  struct Case {
    const char* what;
    bool handheld;
    float hover, pressed;
  };
  // A handheld has no hover growth, so its scale stays 1 under the pointer; pressing shrinks the
  // arrow in both modes.
  for (const Case& c : {Case{"desktop", false, 1.15f, 0.85f}, Case{"handheld", true, 1, 0.85f}}) {
    SCOPED_TRACE(c.what);
    GameManager::Instance()->isInHandheldMode = c.handheld;
    bool done = false;
    ChapterTextAnim::ShowText(
        "End_Text1", [&] { done = true; }, 0);
    StepFrames(10);
    const Vector2 over = ArrowOnScreen();
    engine::InputDriver::Move(over);
    StepFrames(1);
    EXPECT_FLOAT_EQ(arrow->transform()->localScale().x, c.hover);
    // A press that begins beside the arrow and ends over it counts.
    engine::InputDriver::Press(Vector2(10, 10));
    StepFrames(1);
    EXPECT_FLOAT_EQ(arrow->transform()->localScale().x, 1);
    engine::InputDriver::Move(over);
    StepFrames(1);
    EXPECT_FLOAT_EQ(arrow->transform()->localScale().x, c.pressed);
    // Holding the button over the arrow is not enough; the run goes on only at the release.
    EXPECT_FALSE(done);
    engine::InputDriver::Release(over);
    StepFrames(1);
    EXPECT_FLOAT_EQ(arrow->transform()->localScale().x, 1) << "back to its rest scale";
    StepUntil(done);
    EXPECT_TRUE(done);
  }
}

TEST_F(ChapterTextAnimTest, TypedLettersAreWhiteAndAnUnknownIDTypesTheTableDefault) {
  text->SetColor(engine::Color::red);
  // A null callback is allowed, and the run must still reach its end with Animating cleared.
  ChapterTextAnim::ShowText("Nowhere", nullptr, 0);
  EXPECT_EQ(text->text(), "No text defined for that ID");
  const engine::Color32* c = ChapterTextAnim::meshText.LiveColors(0);
  // The component is red, yet the letters are written white; corners 0 and 3 are both checked.
  EXPECT_EQ(c[0], engine::Color32(255, 255, 255, 255));
  EXPECT_EQ(c[3], engine::Color32(255, 255, 255, 255));
  // The default line has 22 letters, about 0.99 s or 32 frames, so typing is long over by then.
  StepFrames(120);
  engine::InputDriver::Tap(ArrowOnScreen());
  StepFrames(30);  // no callback to call
  EXPECT_FALSE(ChapterTextAnim::Animating);
}

TEST_F(ChapterTextAnimTest, WithoutAnInstanceNothingHappens) {
  // With its object inactive there is no instance to run the text, so the request is logged and
  // dropped. The callback is not run either, so a caller must not count on it in such a scene.
  root->SetActive(false);
  bool called = false;
  ChapterTextAnim::ShowText(
      "Before_Intro", [&] { called = true; }, 0);
  StepFrames(100);
  EXPECT_FALSE(called);
  EXPECT_FALSE(ChapterTextAnim::Animating);
  EXPECT_TRUE(LogContains("no chapter text in the scene"));
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(ChapterTextAnimTest, ARunCutOffByItsObjectGoingInactiveNoLongerBlocks) {
  ChapterTextAnim::ShowText("Before_Intro", nullptr, 0);
  StepFrames(2);
  ASSERT_TRUE(ChapterTextAnim::Animating);
  // A run is tied to its object's active state, not to the component's enabled flag, so disabling
  // the component does not end it.
  anim->SetEnabled(false);
  EXPECT_TRUE(ChapterTextAnim::Animating) << "a disabled component's run goes on";
  anim->SetEnabled(true);
  anim->gameObject()->SetActive(false);
  // Checked without stepping a frame: deactivation itself must clear the flag, because the run
  // that would have cleared it is gone.
  EXPECT_FALSE(ChapterTextAnim::Animating);
}

}  // namespace
}  // namespace game
