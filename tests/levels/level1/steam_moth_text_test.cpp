#include "levels/level1/steam_moth_text.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "effects/paths/simple_path.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/text/typeset.h"
#include "engine/ui/rect_transform.h"
#include "levels/level1/moth.h"
#include "levels/level1/steam_machine.h"
#include "tests/puzzles/puzzle_rig.h"

namespace game::testing {
namespace {

using engine::Color32;
using engine::Vector3;

// Eleven words on one line at the origin: six moth words (even), five steam words (odd).
// The moth's path runs level below it; the machine sits on an object that never wakes, so
// its puffs are set by hand.
class SteamMothTextTest : public PuzzleRigTest {
 protected:
  static constexpr int kSamples = 20;

  void OpenText() {
    Open([this](SceneBuilder& b) {
      SceneNode path = b.Object("Path").At({-5, -3, 0});
      spline = path.Add<SimplePath>();
      for (float x : {0.0f, 10.0f}) {
        spline->joints.emplace_back(path.Child("J").At({x, 0, 0}).get()->transform());
      }
      moth = b.Object("Moth").Add<Moth>([&](Moth& m) { m.mothPath = spline; });
      SceneNode machineNode = b.Object("Machine").Inactive();
      machine = machineNode.Add<SteamMachine>();
      machine->spawnPoint = machineNode.Child("Spawn").At({-4, 2, 0}).get()->transform();
      SceneNode node = b.Object("Text");
      text = node.Add<engine::Typeset>([](engine::Typeset& t) {
        t.SetFontSize(2);
        t.SetEnableWordWrapping(false);
        t.rectTransform()->SetSizeDelta(engine::Vector2(8, 1));
        t.SetText("aa bb cc dd ee ff gg hh ii jj kk");
      });
      anim = node.Add<SteamMothText>([&](SteamMothText& s) {
        s.moth = moth;
        s.mothSpline = spline;
        s.mothSpawnPoints = kSamples;
        s.steamMachine = machine;
      });
    });
  }

  std::uint8_t AlphaOfWord(int w) const {
    const int k = anim->meshText.wordRanges[w].min;
    return anim->meshText.LiveColors(k)[0].a;
  }
  // The live centre of a word's first character.
  Vector3 CharAt(int w) const {
    return anim->meshText.CurrentCharCenter(anim->meshText.wordRanges[w].min);
  }
  Vector3 RestOf(int w) const {
    return anim->meshText.CharCenter(anim->meshText.wordRanges[w].min);
  }

  SimplePath* spline = nullptr;
  Moth* moth = nullptr;
  SteamMachine* machine = nullptr;
  engine::Typeset* text = nullptr;
  SteamMothText* anim = nullptr;
};

TEST_F(SteamMothTextTest, MothWordsSampleTheirNearestPointAndSteamWordsSpreadOverThePuffs) {
  OpenText();
  ASSERT_EQ(anim->meshText.wordCount, 11);
  ASSERT_EQ(anim->spawnPoints.size(), static_cast<std::size_t>(kSamples));
  EXPECT_TRUE(anim->spawnPoints[0].EqualsExact(spline->GetPlacement(0).pos));
  std::array<int, 4> carried{};
  for (int w = 0; w < 11; ++w) {
    SCOPED_TRACE(w);
    if (w % 2 == 0) {
      EXPECT_EQ(anim->steamWordPuffIndex[w], -1);
      // Nearest by squared distance from the word's centre in the world.
      const Vector3 c = text->transform()->TransformPoint(anim->meshText.wordBounds[w].center);
      const int p = anim->mothWordPointIndex[w];
      for (const Vector3& s : anim->spawnPoints) {
        EXPECT_LE((anim->spawnPoints[static_cast<std::size_t>(p)] - c).sqrMagnitude(),
                  (s - c).sqrMagnitude() + 1e-5f);
      }
    } else {
      ASSERT_GE(anim->steamWordPuffIndex[w], 0);
      ASSERT_LE(anim->steamWordPuffIndex[w], 3);
      ++carried[static_cast<std::size_t>(anim->steamWordPuffIndex[w])];
    }
  }
  // Five steam words: at most two to a puff.
  int total = 0;
  for (int n : carried) {
    EXPECT_LE(n, 2);
    total += n;
  }
  EXPECT_EQ(total, 5);
}

TEST_F(SteamMothTextTest, AMothWordShowsOverTheSevenSamplesBehindTheMothAndTheLastOnesNeverArrive) {
  OpenText();
  struct Case {
    int point;         // the word's nearest sample
    float flightLerp;  // the moth's progress
    std::uint8_t alpha;
    float homeShare;  // how far its first character has come from its start, 0..1
  };
  const float n = kSamples;
  const Case cases[] = {
      {5, 0.0f, 0, 0},                       // before the lamp is on
      {5, 5.0f / n, 0, 0.1390457f},          // the moth on its sample: starting to move
      {5, 8.5f / n, 127, -1},                // half way through the trail
      {5, 12.0f / n, 255, 1},                // seven samples past: home
      {kSamples - 1, 1.0f, 36, 0.4067383f},  // the last sample with the moth on the bulb
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.point << " at " << c.flightLerp);
    anim->mothWordPointIndex[2] = c.point;
    moth->flightLerp = c.flightLerp;
    StepFrames(1);
    EXPECT_EQ(AlphaOfWord(2), c.alpha);
    if (c.homeShare < 0) continue;
    const Vector3 start = text->transform()->InverseTransformPoint(
        anim->spawnPoints[static_cast<std::size_t>(c.point)]);
    const Vector3 home = anim->meshText.wordBounds[2].center;
    // The word's centre travels from start to home by f; its letters fold in about it.
    const float f = c.homeShare;
    const Vector3 centre = Vector3::Lerp(start, home, f);
    const Vector3 rel = RestOf(2) - home;
    EXPECT_NEAR((CharAt(2) - centre).magnitude(), rel.magnitude() * f, 2e-3f);
  }
}

TEST_F(SteamMothTextTest, SteamWordsFadeWithTheirPuffAndEaseHome) {
  OpenText();
  const int w = 3;
  const int puff = anim->steamWordPuffIndex[w];
  ASSERT_GE(puff, 0);
  StepFrames(1);
  for (int k = 1; k < 11; k += 2) EXPECT_EQ(AlphaOfWord(k), 0) << "before the first puff";
  const Vector3 spawn =
      text->transform()->InverseTransformPoint(machine->spawnPoint.get()->position());
  EXPECT_NEAR((CharAt(w) - spawn).magnitude(), 0.0f, 1e-4f) << "folded at the machine";

  machine->puffLerps[static_cast<std::size_t>(puff)] = 0.5f;
  StepFrames(1);
  EXPECT_EQ(AlphaOfWord(w), 127);
  machine->puffLerps[static_cast<std::size_t>(puff)] = 1;
  StepFrames(1);
  EXPECT_EQ(AlphaOfWord(w), 255);
  EXPECT_NEAR((CharAt(w) - RestOf(w)).magnitude(), 0.0f, 1e-4f) << "exactly as laid out";
  for (int k = 1; k < 11; k += 2) {
    if (anim->steamWordPuffIndex[k] != puff) {
      EXPECT_EQ(AlphaOfWord(k), 0) << k;
    }
  }
}

TEST_F(SteamMothTextTest, AMachineRunningFromTheSaveShowsEverySteamWordAtOnce) {
  SteamMachine::IsRunning = true;
  OpenText();
  EXPECT_TRUE(SteamMothText::SteamMachinePreSolved);
  StepFrames(1);
  for (int k = 1; k < 11; k += 2) {
    EXPECT_EQ(AlphaOfWord(k), 255) << k;
    EXPECT_NEAR((CharAt(k) - RestOf(k)).magnitude(), 0.0f, 1e-4f) << k;
  }
  EXPECT_EQ(AlphaOfWord(0), 0) << "the moth words still wait for the moth";
}

TEST_F(SteamMothTextTest, ThePuffsAreDrawnAnewWithTheGenerator) {
  std::array<int, MeshText::kMaxWords> first{};
  bool differs = false;
  for (int seed : {1, 2, 3, 4, 5}) {
    engine::Random::InitState(seed);
    OpenText();
    if (seed == 1) first = anim->steamWordPuffIndex;
    differs = differs || anim->steamWordPuffIndex != first;
  }
  EXPECT_TRUE(differs);
}

}  // namespace
}  // namespace game::testing
