#include "levels/level1/jack_melody.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/aurix.h"
#include "engine/core/transform.h"
#include "framework/sound/audio_manager.h"
#include "tests/support/engine_test.h"

namespace game::testing {
namespace {

using namespace engine;

// Three parts starting at 10, 100 and 200 degrees, silent for 60 after the last: the
// melody spans 260 degrees.
class JackMelodyTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    AudioManager::Instance();
    crank = Make("Crank");
    melody = crank->AddComponent<JackMelody>([] {
      JackMelody m;
      m.melodySounds = {10, 100, 200};
      m.endGap = 60;
      m.currentSound = 2;
      return m;
    }());
    StepFrames(1);
    Aurix::ClearCalls();
  }
  std::vector<std::string> Parts() const {
    std::vector<std::string> out;
    for (const AurixCall& c : Aurix::calls()) {
      if (c.op == AurixOp::PostEvent) out.push_back(c.name);
    }
    return out;
  }
  // Turns the crank by `degrees` (counterclockwise positive) in `frames` frames, then lets
  // the smoothing settle.
  void Turn(float degrees, int frames) {
    for (int i = 0; i < frames; ++i) {
      crank->transform()->Rotate({0, 0, degrees / static_cast<float>(frames)});
      StepFrames(1);
    }
    StepFrames(40);
  }

  GameObject* crank = nullptr;
  JackMelody* melody = nullptr;
};

TEST_F(JackMelodyTest, ThePartIsTheLastStartNotAboveTheAngle) {
  EXPECT_FLOAT_EQ(melody->melodyAngleLength, 260);
  struct Case {
    float angle;
    int part;
  };
  for (Case c : {Case{0, 2}, Case{9.9f, 2}, Case{10, 0}, Case{99, 0}, Case{100, 1}, Case{250, 2},
                 Case{500, 2}}) {
    SCOPED_TRACE(c.angle);
    EXPECT_EQ(melody->PartAt(c.angle), c.part);
  }
}

TEST_F(JackMelodyTest, TurningForwardAndBackPostsEachPartItEntersOnce) {
  // From 0, in the last part's span before the first start, to 150.
  Turn(150, 30);
  EXPECT_NEAR(melody->melodyAngle, 150, 0.5f);
  EXPECT_EQ(Parts(), (std::vector<std::string>{"jib_music_box_part_01", "jib_music_box_part_02"}));
  Aurix::ClearCalls();
  Turn(-100, 20);
  EXPECT_EQ(Parts(), std::vector<std::string>{"jib_music_box_part_01"});
  Aurix::ClearCalls();
  // Backwards past the start wraps into the gap after the last part.
  Turn(-60, 12);
  EXPECT_NEAR(melody->melodyAngle, 250, 0.5f);
  EXPECT_EQ(Parts(), std::vector<std::string>{"jib_music_box_part_03"});
  Aurix::ClearCalls();
  StepFrames(30);
  EXPECT_TRUE(Parts().empty()) << "a still crank repeats nothing";
}

TEST_F(JackMelodyTest, AMelodyWithoutPartsSaysSoAndStaysSilent) {
  GameObject* bare = Make("Bare");
  bare->AddComponent<JackMelody>();
  EXPECT_TRUE(LogContains("JackMelody on Bare: no melody parts set"));
  for (int i = 0; i < 10; ++i) {
    bare->transform()->Rotate({0, 0, 20});
    StepFrames(1);
  }
  EXPECT_TRUE(Parts().empty());
}

}  // namespace
}  // namespace game::testing
