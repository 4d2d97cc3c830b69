/*
 * Tests the radio's station text without a radio, by setting the dial and the station places
 * directly. From these the jumble picks the nearest station, measures as lerp how far off it the
 * dial stands, loads that station's text for the current sister, and hides and scatters its
 * letters accordingly. What is drawn follows lerp with a delay, so tests of lerp step one frame,
 * while tests of letters or the blob let some seconds pass. Loops destroy each jumble before they
 * build the next.
 */
#include "puzzles/radio_jumble.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "effects/stair_bug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/typeset.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/sister_set.h"
#include "interface/text/xml_read.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using engine::Vector3;

std::string Entry(const std::string& id, const std::string& line) {
  return "<text id=\"" + id + "\"><en>" + line + "</en></text>";
}
// Stations and parts count from 1 in the text ids, but closestStation and currentStation count
// from 0, so a test adds 1 before it looks up a text.
std::string Station(int n, int part) {
  return "Level1_Clockshop_Radio_Station" + std::to_string(n) + "_Part" + std::to_string(part);
}

// A station text without a radio: the test sets the dial and the stations itself. Font
// size 10: letters 0.5 wide and 1 high. The curves are the identity, so the share of
// letters hidden is the smoothed lerp and the scatter is the lerp.
class RadioJumbleTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SisterSet::SetBrenna(true);
    std::string table = "<allTexts>";
    table += Entry(Station(1, 1), "abcdefghij") + Entry(Station(1, 2), "ABCDEFGHIJ");
    table += Entry(Station(2, 1), "second") + Entry(Station(2, 2), "SECOND");
    table += Entry(Station(3, 1), "third") + Entry(Station(3, 2), "THIRD");
    table += Entry("Level3_Clockshop_Radio_Station1_Part1", "tower") +
             Entry("Level3_Clockshop_Radio_Station1_Part2", "TOWER");
    // Stations 4 to 6 try the lengths: one letter, 350, and 420, which is more than the 400 the
    // mesh text keeps. They have a first part only, so they are read as the first sister.
    table += Entry(Station(4, 1), "A") + Entry(Station(5, 1), std::string(350, 'x')) +
             Entry(Station(6, 1), std::string(420, 'y'));
    XmlRead::LoadFromText(table + "</allTexts>");
  }

  // Stations at the given places; the dial at `slider`.
  RadioJumble* MakeJumble(std::vector<float> stations, float slider) {
    engine::GameObject* go = Make("Jumble");
    // The object stays inactive until its fields are set, so the jumble first runs with its
    // stations, dial and text component in place.
    go->SetActive(false);
    text = go->AddComponent<engine::Typeset>();
    text->SetFontSize(10);
    text->SetAlignment(engine::TextAlignment::Center);
    text->SetEnableWordWrapping(false);
    // A jumble has to replace this text, or clear it when it has no stations.
    text->SetText("left over from the scene");
    engine::GameObject* blobGo = Make("Blob", go);
    blobSprite = blobGo->AddComponent<engine::SpriteRenderer>();
    jumble = go->AddComponent<RadioJumble>();
    jumble->stations = std::move(stations);
    jumble->slider = slider;
    jumble->textComponent = text;
    jumble->blob = blobGo->transform();
    jumble->radius = 4;
    jumble->speed = 2;
    jumble->maxMovement = 0.5f;
    jumble->tintColor = engine::Color(1, 0.5f, 0, 1);
    go->SetActive(true);
    return jumble;
  }
  std::vector<int> Alphas() const {
    std::vector<int> out;
    for (int i = 0; i < jumble->meshText.charCount; ++i) {
      // A letter without live colours gives -1, which cannot be taken for the 0 of a hidden
      // letter.
      const engine::Color32* c = jumble->meshText.LiveColors(i);
      out.push_back(c ? c[0].a : -1);
    }
    return out;
  }
  // Long enough for the smoothed lerp to settle.
  void Settle() { StepSeconds(8); }

  engine::Typeset* text = nullptr;
  engine::SpriteRenderer* blobSprite = nullptr;
  RadioJumble* jumble = nullptr;
};

TEST_F(RadioJumbleTest, TheNearestStationShowsAndLerpIsItsShareOfTheHalfGap) {
  struct Case {
    float slider;
    int station;
    float lerp;
    bool handheld;
  };
  // Stations lie 0.25 apart, so the half-gap is 0.125. The dial at 0.1875 is 0.0625 from station
  // 0, a share of 0.5; at 0.9 it is 0.15 from station 2, a share of 1.2 that is capped at 1. At
  // 0.53125 it is 0.03125 off, a share of 0.25, for which a handheld gives 0.0625, the square.
  for (Case c :
       {Case{0.375f, 0, 1, false},                                // half-way: the lower index
        Case{0.25f, 0, 0, false}, Case{0.1875f, 0, 0.5f, false},  // the gap runs to the left end
        Case{0.8125f, 2, 0.5f, false},                            // and to the right end
        Case{0.9f, 2, 1, false}, Case{0.53125f, 1, 0.25f, false},
        Case{0.53125f, 1, 0.0625f, true}}) {
    SCOPED_TRACE(c.slider);
    MakeJumble({0.25f, 0.5f, 0.75f}, c.slider);
    jumble->mobileFake = c.handheld;
    StepFrames(1);
    EXPECT_EQ(jumble->closestStation, c.station);
    EXPECT_EQ(jumble->currentStation, c.station);
    EXPECT_FLOAT_EQ(jumble->lerp, c.lerp);
    EXPECT_EQ(text->text(), XmlRead::GetText(Station(c.station + 1, 1)));
    engine::Destroy(jumble->gameObject());
    StepFrames(1);
  }
}

TEST_F(RadioJumbleTest, InTheEditorKeyKFakesAHandheldsForgivingTuning) {
  for (bool editor : {true, false}) {
    SCOPED_TRACE(editor);
    // Both rounds send the same key press; outside the editor it must leave the stricter share of
    // 0.25 as it was.
    engine::Application::SetIsEditor(editor);
    MakeJumble({0.25f, 0.5f, 0.75f}, 0.53125f);
    engine::InputDriver::Key("k");
    StepFrames(1);
    EXPECT_EQ(jumble->mobileFake, editor);
    EXPECT_FLOAT_EQ(jumble->lerp, editor ? 0.0625f : 0.25f);
    engine::Destroy(jumble->gameObject());
    StepFrames(1);
  }
}

TEST_F(RadioJumbleTest, EachSisterReadsHerHalfUnlessTheSceneSwapsThem) {
  struct Case {
    bool brenna;
    bool isoldeIsOne;
    bool level3;
    const char* shown;
  };
  // Part 1 shows when exactly one of brenna and isoldeIsOne is true, and part 2 when they are
  // equal. isLevel3 changes only which station's entry is read, not the choice of part.
  for (Case c : {Case{true, false, false, "abcdefghij"}, Case{false, false, false, "ABCDEFGHIJ"},
                 Case{true, true, false, "ABCDEFGHIJ"}, Case{false, true, false, "abcdefghij"},
                 Case{true, false, true, "tower"}, Case{false, false, true, "TOWER"}}) {
    SCOPED_TRACE(c.shown);
    SisterSet::SetBrenna(c.brenna);
    MakeJumble({0.5f}, 0.5f);
    jumble->isoldeIsOne = c.isoldeIsOne;
    jumble->isLevel3 = c.level3;
    StepFrames(1);
    EXPECT_EQ(text->text(), c.shown);
    engine::Destroy(jumble->gameObject());
    StepFrames(1);
  }
}

TEST_F(RadioJumbleTest, LettersFadeByTheirShuffledRankHighestFirst) {
  MakeJumble({0.5f}, 0.5f);
  Settle();
  ASSERT_EQ(jumble->meshText.charCount, 10);
  std::vector<int> sorted = jumble->order;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9})) << "a permutation";
  EXPECT_EQ(Alphas(), std::vector<int>(10, 255)) << "on the station every letter shows";

  // Half the half-gap off: half the letters hidden, ranks 5 to 9 first.
  jumble->slider = 0.625f;
  Settle();
  // The gap from the station at 0.5 to the right end is 0.5 wide, so its half is 0.25, and the
  // dial's 0.125 off makes a share of 0.5.
  EXPECT_NEAR(jumble->alphaLerp, 0.5f, 1e-4f);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(Alphas()[static_cast<std::size_t>(i)],
              jumble->order[static_cast<std::size_t>(i)] <= 4 ? 255 : 0)
        << "letter " << i << " of rank " << jumble->order[static_cast<std::size_t>(i)];
  }

  // Now the dial is 0.5 off with a half-gap of 0.25, so the share is capped at 1 and no letter is
  // left.
  jumble->slider = 1;
  Settle();
  EXPECT_EQ(Alphas(), std::vector<int>(10, 0));
}

TEST_F(RadioJumbleTest, TuningAStationAgainShufflesItsFadeOrderAfresh) {
  MakeJumble({0.25f, 0.75f}, 0.25f);
  std::set<std::vector<int>> orders;
  for (int visit = 0; visit < 4; ++visit) {
    // Visits 0 and 2 tune the first station, visits 1 and 3 the second, so the first text is left
    // and loaded again between the two orders that are kept.
    jumble->slider = visit % 2 == 0 ? 0.25f : 0.75f;
    StepFrames(1);
    if (visit % 2 == 0) orders.insert(jumble->order);
  }
  EXPECT_EQ(orders.size(), 2u) << "the same text, two different orders";
}

TEST_F(RadioJumbleTest, ShortLongAndMissingTextsStayFinite) {
  struct Case {
    int station;  // 1-based, of the table above
    int letters;
  };
  for (Case c : {Case{4, 1}, Case{5, 350}, Case{6, 400}}) {
    SCOPED_TRACE(c.letters);
    // The one under test is the last and nearest; those before it stand at the left end.
    std::vector<float> stations(static_cast<std::size_t>(c.station - 1), 0.0f);
    stations.push_back(0.5f);
    MakeJumble(stations, 0.5f);
    StepFrames(1);
    EXPECT_EQ(jumble->meshText.charCount, c.letters) << "the mesh text keeps its own cap";
    EXPECT_EQ(jumble->order.size(), static_cast<std::size_t>(c.letters));
    EXPECT_EQ(jumble->randomPositions.size(), static_cast<std::size_t>(c.letters));
    Settle();
    EXPECT_EQ(Alphas(), std::vector<int>(static_cast<std::size_t>(c.letters), 255));
    // The last station stays the nearest, 0.5 away against 1 for the others, so the same text now
    // fades out whole.
    jumble->slider = 1;
    Settle();
    EXPECT_EQ(Alphas(), std::vector<int>(static_cast<std::size_t>(c.letters), 0));
    const Vector3* quad = jumble->meshText.LiveQuad(c.letters - 1);
    ASSERT_NE(quad, nullptr);
    // isfinite fails on a NaN or an infinity, which a division by a zero count or width would
    // leave in the corners.
    EXPECT_TRUE(std::isfinite(quad[0].x) && std::isfinite(quad[0].y));
    engine::Destroy(jumble->gameObject());
    StepFrames(1);
  }
}

TEST_F(RadioJumbleTest, NoStationsShowNothingAndStationsAtOnePlaceReadAsTuned) {
  MakeJumble({}, 0.5f);
  StepFrames(2);
  EXPECT_EQ(text->text(), "");
  EXPECT_EQ(jumble->currentStation, -1);
  engine::Destroy(jumble->gameObject());
  StepFrames(1);

  // No width lies between the two stations, so there is no half-gap to divide by. The lower index
  // is taken and lerp has to be 0, although the dial stands 0.25 away.
  MakeJumble({0.5f, 0.5f}, 0.75f);
  StepFrames(1);
  EXPECT_EQ(jumble->closestStation, 0);
  EXPECT_EQ(jumble->lerp, 0.0f);
  EXPECT_TRUE(LogLines(engine::LogType::Warning).empty());
  EXPECT_TRUE(LogLines(engine::LogType::Error).empty());
}

TEST_F(RadioJumbleTest, OffTheStationLettersDriftToTheCircleAndComeBackToRest) {
  MakeJumble({0.5f}, 1.0f);
  StepSeconds(1);
  const int n = jumble->meshText.charCount;
  float drift = 0;
  for (int i = 0; i < n; ++i) {
    const Vector3 c = jumble->meshText.CurrentCharCenter(i);
    EXPECT_LE(c.magnitude(), jumble->radius + 0.01f) << i;
    drift += Vector3::Distance(c, jumble->meshText.CharCenter(i));
  }
  // The average letter has to be more than 0.4 x 4 = 1.6 units from its place, so a slight tremble
  // would not pass as scatter.
  EXPECT_GT(drift / static_cast<float>(n), 0.4f * jumble->radius);

  jumble->slider = 0.5f;
  StepSeconds(6);
  for (int i = 0; i < n; ++i) {
    EXPECT_LT(
        Vector3::Distance(jumble->meshText.CurrentCharCenter(i), jumble->meshText.CharCenter(i)),
        1e-3f)
        << i;
  }
}

TEST_F(RadioJumbleTest, TheBlobFitsTheTextOnTheStationAndShrinksPaleOffIt) {
  MakeJumble({0.5f}, 0.5f);
  Settle();
  const engine::Bounds bounds = text->bounds();
  const Vector3 on = jumble->blob->localScale();
  EXPECT_NEAR(on.x, bounds.size().x, 0.04f * bounds.size().x) << "within the wobble";
  EXPECT_NEAR(on.y, bounds.size().y, 0.04f * bounds.size().y);
  EXPECT_EQ(on.z, 0.0f);
  ASSERT_TRUE(jumble->blobMat);
  EXPECT_EQ(jumble->blobMat.get(), blobSprite->material().get()) << "the sprite's own copy";
  // The tint is (1, 0.5, 0), so green and blue tell it from the white expected off the station;
  // red is 1 in both.
  const engine::Color tinted = jumble->blobMat->GetColor(RadioJumble::GradientColor);
  EXPECT_NEAR(tinted.g, 0.5f, 1e-3f);
  EXPECT_NEAR(tinted.b, 0.0f, 1e-3f);

  jumble->slider = 1;
  Settle();
  const Vector3 off = jumble->blob->localScale();
  EXPECT_NEAR(off.x, 1.0f, 0.04f) << "radius x 0.25";
  EXPECT_NEAR(off.y, 1.0f, 0.04f);
  const engine::Color pale = jumble->blobMat->GetColor(RadioJumble::GradientColor);
  EXPECT_NEAR(pale.g, 1.0f, 1e-3f);
  EXPECT_NEAR(pale.b, 1.0f, 1e-3f);
}

TEST_F(RadioJumbleTest, RestingNearTheBugPlaceSendsTheStairBugOnceARun) {
  StairBug* bug = Make("StairBug")->AddComponent<StairBug>();
  MakeJumble({0.25f}, 0.25f);
  jumble->bug = bug;
  jumble->bugWaitTime = 1;
  StepSeconds(0.75f);
  // Each stay of 0.75 seconds is shorter than the wait of 1, but two of them make 1.5. The bug
  // would therefore be sent during the second stay if leaving did not reset the count; with the
  // reset it goes 0.3 seconds later, at 1.05.
  jumble->slider = 0.5f;  // out of the zone
  StepFrames(1);
  EXPECT_EQ(jumble->bugZoneTime, 0.0f) << "leaving starts the count again";
  jumble->slider = 0.25f;
  StepSeconds(0.75f);
  EXPECT_FALSE(RadioJumble::ShowedBug);
  EXPECT_FALSE(StairBug::NoTapWhileClimbing);
  StepSeconds(0.3f);
  EXPECT_TRUE(RadioJumble::ShowedBug);
  EXPECT_TRUE(StairBug::NoTapWhileClimbing) << "on its way down";

  // Cleared by hand, since only a second sending could set it again during the longer stay that
  // follows.
  StairBug::NoTapWhileClimbing = false;
  jumble->slider = 0.5f;
  StepFrames(1);
  jumble->slider = 0.25f;
  StepSeconds(2);
  EXPECT_FALSE(StairBug::NoTapWhileClimbing) << "a second visit does nothing";
}

TEST_F(RadioJumbleTest, TheBugZoneWantsTheDialNearlyTunedWithinItsReach) {
  struct Case {
    float slider;
    float station;
    bool sent;
  };
  // In the first four cases the dial is on its station, so only its place decides: 0.15 and 0.29
  // are inside the zone, 0.13 and 0.31 outside. In the last, 0.22 is inside but 0.08 from the
  // station at 0.3; with a half-gap of 0.15 that is a share of about 0.53, too far off to count as
  // tuned.
  for (Case c : {Case{0.15f, 0.15f, true}, Case{0.29f, 0.29f, true}, Case{0.31f, 0.31f, false},
                 Case{0.13f, 0.13f, false}, Case{0.22f, 0.3f, false}}) {
    SCOPED_TRACE(c.slider);
    // ShowedBug is static and outlives each jumble, so a case that sent the bug would keep the
    // later ones from being judged on their own.
    RadioJumble::ShowedBug = false;
    // No bug is assigned here; the flag alone tells whether the jumble would send one.
    MakeJumble({c.station}, c.slider);
    jumble->bugWaitTime = 0.5f;
    StepSeconds(1);
    EXPECT_EQ(RadioJumble::ShowedBug, c.sent);
    engine::Destroy(jumble->gameObject());
    StepFrames(1);
  }
}

}  // namespace
}  // namespace game
