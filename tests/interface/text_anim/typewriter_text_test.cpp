/*
 * Checks the typewriter texts: splitting a line into code points, typing it by a timer, and what a
 * release does during and after typing. Start takes the line out of the Typeset and empties it,
 * then characters are added back one at a time. A release while typing speeds it up; once the text
 * is complete, a release makes ChapterText fade and show its year, and makes FadeInCharacters
 * leave the room. Frames last 1/32 s, so the step counts stand for exact times.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/audio/aurix.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/text/typeset.h"
#include "framework/core/sister_set.h"
#include "framework/rooms/room.h"
#include "framework/sound/audio_manager.h"
#include "interface/text_anim/chapter_text.h"
#include "interface/text_anim/fade_in_characters.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

// Records where it was asked to go.
class DoorRoom final : public Room {
 public:
  std::vector<Name> exits;
  void Exit(Name toRoom) override { exits.push_back(toRoom); }
};

class TypewriterTextTest : public test::EngineTest {
 protected:
  // AudioManager is created and the recorded calls are cleared before the first frame runs, so
  // Events holds what the typewriter posts from Start on. The object stays inactive until the
  // typing speed is set.
  template <typename T>
  T* Typewriter(const std::string& line, float secondsPerChar) {
    SisterSet::SetBrenna(false);
    AudioManager::Instance();
    engine::GameObject* go = Make("Before");
    go->SetActive(false);
    text = go->AddComponent<engine::Typeset>();
    text->SetText(line);
    T* t = go->AddComponent<T>();
    t->_timeInSeconds = secondsPerChar;
    go->SetActive(true);
    engine::Aurix::ClearCalls();
    return t;
  }
  // Keeps posted events alone and adds the frame number, so tests can compare when sounds were
  // started.
  static std::vector<std::string> Events() {
    std::vector<std::string> out;
    for (const engine::AurixCall& c : engine::Aurix::calls()) {
      if (c.op == engine::AurixOp::PostEvent) out.push_back(fmt::format("{}@{}", c.name, c.frame));
    }
    return out;
  }
  engine::Typeset* text = nullptr;
};

// Malformed input loses no bytes: the sequence E6 99 lacks its third byte, so each of the two
// becomes a unit of its own.
TEST(TypewriterTextSplit, WholeCodePointsNeverHalves) {
  const struct {
    const char* what;
    std::string text;
    std::vector<std::string> units;
  } cases[] = {
      {"ascii", "ab", {"a", "b"}},
      {"two to four bytes",
       "\xC3\xBC\xE6\x99\x82\xF0\x9F\x95\x91!",
       {"\xC3\xBC", "\xE6\x99\x82", "\xF0\x9F\x95\x91", "!"}},
      {"a stray byte stands alone",
       "\xFF"
       "a",
       {"\xFF", "a"}},
      {"a cut sequence falls apart", "a\xE6\x99", {"a", "\xE6", "\x99"}},
      {"empty", "", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(TypewriterText::SplitCodePoints(c.text), c.units);
  }
}

TEST_F(TypewriterTextTest, TypesOneCodePointPerStepAndFasterAfterARelease) {
  // "Zeit für 時計": 11 code points, 15 bytes.
  auto* t = Typewriter<ChapterText>("Zeit f\xC3\xBCr \xE6\x99\x82\xE8\xA8\x88", 0.1f);
  StepFrames(1);  // Start: the text is taken and emptied
  ASSERT_EQ(t->_textChar.size(), 11u);
  EXPECT_EQ(text->text(), "");
  const int start = engine::Time::frameCount();
  // 0.1 s per character at 1/32 s frames: after 0.125 s, 0.21875 s, 0.3125 s...
  StepFrames(3);
  EXPECT_EQ(text->text(), "Z");
  // Time left over counts toward the next character: the first comes after 4 frames (0.125 s), the
  // second after 7 (0.21875 s), where a timer restarted from zero would need 8.
  StepFrames(3);
  EXPECT_EQ(text->text(), "Ze");
  engine::InputDriver::Tap(engine::Vector2(5, 5));
  StepFrames(2);  // the release frame still adds by the timer
  // Read from the object because the timer still runs during the tap; from here on each frame adds
  // one character.
  const int shown = t->_charCount;
  for (int frame = 1; frame <= 11 - shown; ++frame) {
    StepFrames(1);
    EXPECT_EQ(t->_charCount, shown + frame) << "one per frame";
    std::string expected;
    for (int i = 0; i < t->_charCount; ++i) expected += t->_textChar[static_cast<std::size_t>(i)];
    EXPECT_EQ(text->text(), expected);
  }
  EXPECT_EQ(text->text(), "Zeit f\xC3\xBCr \xE6\x99\x82\xE8\xA8\x88");
  EXPECT_TRUE(t->done);
  EXPECT_TRUE(t->removeText);
  const int end = engine::Time::frameCount();
  EXPECT_EQ(Events(), (std::vector<std::string>{fmt::format("world_text_type_start@{}", start),
                                                fmt::format("world_text_type_stop@{}", end)}));
}

TEST_F(TypewriterTextTest, AReleaseAfterTypingFadesTheChapterTextThenShowsTheYear) {
  auto* t = Typewriter<ChapterText>("ab", 0.1f);
  engine::GameObject* year = Make("1932");
  year->SetActive(false);
  t->year = year;
  StepFrames(1);
  engine::InputDriver::Tap(engine::Vector2(5, 5));
  // With the first step that makes 3 frames or 0.09375 s, just short of 0.1 s. The release sets
  // the delay to 0, so the next frames bring one character each.
  StepFrames(2);  // released before the first character is due
  EXPECT_EQ(text->text(), "");
  EXPECT_EQ(t->_timeInSeconds, 0.0f);
  StepFrames(1);
  EXPECT_EQ(text->text(), "a");
  StepFrames(1);
  EXPECT_EQ(text->text(), "ab");
  EXPECT_TRUE(t->removeText) << "typing done, waiting for a release";
  engine::InputDriver::Tap(engine::Vector2(5, 5));
  StepFrames(2);
  EXPECT_FALSE(t->removeText);
  EXPECT_LT(text->color().a, 1.0f);
  // The release frame, these 30 and one more make 32 frames, the full second the fade takes; until
  // then the year stays hidden.
  StepFrames(30);
  EXPECT_FALSE(year->activeSelf());
  StepFrames(1);  // one second after the release
  EXPECT_TRUE(year->activeSelf());
  EXPECT_EQ(text->color().a, 0.0f);
  const std::vector<std::string> events = Events();
  // Start, stop and the second release: the release during typing posts no event.
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[2].substr(0, 17), "intr_release_iso@");
}

// The last character and the release fall in the same frame, and that release already counts as
// the one after typing. Both sounds and the exit must come at once, and a later tap must not leave
// the room again.
TEST_F(TypewriterTextTest, AReleaseWithTheLastCharacterLeavesTheRoomInThatFrame) {
  engine::GameObject* roomObject = Make("PreIntro");
  roomObject->SetActive(false);
  auto* room = roomObject->AddComponent<DoorRoom>();
  auto* t = Typewriter<FadeInCharacters>("ab", 0.1f);
  t->room = room;
  StepFrames(4);  // "a" at 0.125 s
  ASSERT_EQ(text->text(), "a");
  // The timer brings "b" at 0.21875 s, in frame 7: release in that frame.
  StepFrames(1);
  engine::InputDriver::Press(engine::Vector2(5, 5));
  StepFrames(1);
  engine::InputDriver::Release(engine::Vector2(5, 5));
  StepFrames(1);
  EXPECT_EQ(text->text(), "ab");
  EXPECT_EQ(room->exits, (std::vector<Room::Name>{Room::Name::Intro}));
  const std::vector<std::string> events = Events();
  ASSERT_EQ(events.size(), 3u);
  // The text from "@" on is the frame number, so equal tails mean the same frame.
  EXPECT_EQ(events[1].substr(events[1].find('@')), events[2].substr(events[2].find('@')))
      << "stop and release sound in the same frame";
  engine::InputDriver::Tap(engine::Vector2(5, 5));
  StepFrames(3);
  EXPECT_EQ(room->exits.size(), 1u) << "once";
}

}  // namespace
}  // namespace game
