// The tower's text, clock, hour trigger and wisp.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/time.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/typeset.h"
#include "framework/clock/clock.h"
#include "framework/clock/clock_displays.h"
#include "framework/save/time_counter.h"
#include "interface/text/xml_text.h"
#include "levels/level3/tower_clock.h"
#include "levels/level3/tower_hour_trigger.h"
#include "levels/level3/whisp.h"
#include "tests/levels/level3/tower_fixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

// The tower is opened once for each sister inside one test, so the second pass also shows that the
// text ID follows the sister now set and not the one before.
TEST_F(TowerTest, EachSisterReadsHerOwnTextForTheLadder) {
  for (bool brenna : {true, false}) {
    SCOPED_TRACE(brenna ? "Brenna" : "Isolde");
    OpenTower(brenna);
    TapLadder(0);
    EXPECT_EQ(chain.texts[0]->xmlText->ID,
              brenna ? "Level3_Tower_Ladder1_B" : "Level3_Tower_Ladder1_I");
    EXPECT_TRUE(chain.texts[0]->tmp->enabled());
  }
}

TEST_F(TowerTest, TheLettersSettleSharpWhiteAndInPlaceWhileTheBackdropFadesLate) {
  OpenTower();
  TowerText* text = chain.texts[0];
  engine::SpriteRenderer* blob = text->blob.get();
  TapLadder(0);
  ASSERT_TRUE(text->Animating());
  EXPECT_GT(text->fontMat->GetFloat(TowerText::UnderlaySoftness), 0.9f);
  // Invisible through the first 30 % of the fade, 1 / 0.21 s long.
  StepSeconds(0.25f / TowerText::kSpeed);
  // The renderer is already on while its alpha is still 0, so the backdrop's absence here comes
  // from the fade and not from a disabled component.
  EXPECT_TRUE(blob->enabled());
  EXPECT_FLOAT_EQ(blob->color.a, 0);

  // Long enough for the letters and the late backdrop to finish; from here the values must be
  // exactly the final ones, with both softness values at 0.
  StepSeconds(5);
  EXPECT_FALSE(text->Animating());
  EXPECT_FLOAT_EQ(blob->color.a, TowerText::kBlobAlpha);
  EXPECT_FLOAT_EQ(text->fontMat->GetFloat(TowerText::UnderlaySoftness), 0);
  EXPECT_FLOAT_EQ(text->fontMat->GetFloat(TowerText::OutlineSoftness), 0);
  const MeshText& m = text->meshText;
  int letters = 0;
  for (int i = 0; i < m.charCount; ++i) {
    // Characters without a quad of their own to compare are marked invalid and passed over, so the
    // count below holds just the letters that were checked.
    if (!m.validChar[static_cast<std::size_t>(i)]) continue;
    ++letters;
    const Vector3* rest = m.RestQuad(i);
    const Vector3* live = m.LiveQuad(i);
    ASSERT_NE(live, nullptr);
    // The live corners are compared with the rest corners one by one: a letter left shifted,
    // turned or scaled would put at least one corner off.
    for (int v = 0; v < 4; ++v) EXPECT_LT((live[v] - rest[v]).magnitude(), 1e-4f) << i;
    const engine::Color32* c = m.LiveColors(i);
    EXPECT_EQ(c[0].a, 255);
    EXPECT_EQ(c[0].r, 255);
  }
  // Guards the loop above, which would pass without checking a thing if no character were valid.
  EXPECT_GT(letters, 10);
}

// An empty string and one of blanks both leave no letter to animate. The text must then go
// straight to its final look, with the backdrop at full kBlobAlpha and the underlay sharp.
TEST_F(TowerTest, ATextWithoutLettersShowsAtOnceWithoutNaN) {
  for (const char* content : {"", "   "}) {
    SCOPED_TRACE(std::string("'") + content + "'");
    TowerText* text = nullptr;
    engine::SpriteRenderer* blob = nullptr;
    OpenTower(true, [&](SceneBuilder& b) {
      SceneNode backdrop = b.Object("Blob");
      blob = backdrop.Add<engine::SpriteRenderer>();
      SceneNode n = b.Object("Empty").At({0, 0, 5});
      n.Add<engine::Typeset>([&](engine::Typeset& t) { t.SetText(content); });
      text = n.Add<TowerText>([&](TowerText& t) { t.blob = blob; });
    });
    text->Show();
    StepFrames(2);
    EXPECT_FALSE(text->Animating());
    EXPECT_TRUE(text->showingText);
    EXPECT_FLOAT_EQ(text->fontMat->GetFloat(TowerText::UnderlaySoftness), 0);
    // NaN equals nothing, so the next check would fail on it as well; this one names the cause.
    EXPECT_FALSE(std::isnan(blob->color.a));
    EXPECT_FLOAT_EQ(blob->color.a, TowerText::kBlobAlpha);
  }
}

// A clock with its hands and the tower's clock script, and the hour trigger.
class TowerClockTest : public TowerTest {
 protected:
  // The played seconds are static, so a value set by one test would move the clock of the next.
  void TearDown() override {
    TimeCounter::SecondsPlayed = 0;
    TowerTest::TearDown();
  }
  // Call this after setting SecondsPlayed, so that the clock starts with the wanted time. The two
  // sphere colliders differ in their tag, "C1" on the hand's tip and none on the other, which lets
  // a test feed the trigger either kind.
  void OpenClock() {
    OpenTower(true, [this](SceneBuilder& b) {
      SceneNode n = b.Object("TowerClock").At({0, 0, 5});
      SceneNode hour = n.Child("HourHand");
      SceneNode minute = n.Child("MinuteHand");
      clock = n.Add<Clock>();
      n.Add<ClockHandles>([&](ClockHandles& h) {
        h.clock = clock;
        h.hourHandle.transform = hour->transform();
        h.minuteHandle.transform = minute->transform();
      });
      n.Add<TowerClock>();
      SceneNode tip = b.Object("Tip").Tag("C1").Layer("Ignore Raycast");
      hand = tip.Add<engine::SphereCollider>();
      SceneNode other = b.Object("Other").Layer("Ignore Raycast");
      notHand = other.Add<engine::SphereCollider>();
      trigger =
          b.Object("HourTrigger").Add<TowerHourTrigger>([&](TowerHourTrigger& t) { t.cam = cam; });
    });
  }
  Clock* clock = nullptr;
  engine::Collider* hand = nullptr;
  engine::Collider* notHand = nullptr;
  TowerHourTrigger* trigger = nullptr;
};

TEST_F(TowerClockTest, TheClockShowsTheMinutesPlayed) {
  // 135 minutes and 20 seconds make 2 hours and 15 minutes. The minute hand's angle is not wrapped
  // at a full turn, so it reads 2 * 360 + 15 * 6 = 810, and the 20 odd seconds do not move it.
  TimeCounter::SecondsPlayed = 135 * 60 + 20;
  OpenClock();
  StepFrames(2);
  EXPECT_FLOAT_EQ(clock->minuteAngle, 2 * 360 + 15 * 6);
}

TEST_F(TowerClockTest, BeforeAMinuteIsCountedItRunsAMinuteASecond) {
  // One second short of the first whole minute, the largest value that still gives zero minutes.
  TimeCounter::SecondsPlayed = 59;
  OpenClock();
  StepSeconds(3.5f);
  // The expected angle is taken from the running time and not from the 3.5 s stepped, because
  // opening the scene may use time too. At 3.5 s it would be 3 * 6 = 18 degrees.
  const float seconds = std::floor(engine::Time::realtimeSinceStartup());
  EXPECT_GE(seconds, 3);
  EXPECT_FLOAT_EQ(clock->minuteAngle, seconds * 6);
}

TEST_F(TowerClockTest, TheFirstPassIsSilentAndEveryLaterOneChimesAsHighAsTheCamera) {
  OpenClock();
  cam->height = 0.7f;
  // The untagged collider goes first on purpose. If it counted as a pass, the hand's entry after
  // it would be the second one and would chime.
  trigger->OnTriggerEnter(notHand);
  trigger->OnTriggerEnter(hand);
  EXPECT_EQ(Count("tower_chime_light@HourTrigger"), 0);
  EXPECT_EQ(trigger->firstStrike, 1);
  trigger->OnTriggerEnter(hand);
  trigger->OnTriggerEnter(hand);
  EXPECT_EQ(Count("tower_chime_light@HourTrigger"), 2);
  ASSERT_FALSE(Rtpcs("percentage").empty());
  // The height reaches the sound engine as the parameter "percentage"; the last value sent is the
  // one that belongs to the latest chime.
  EXPECT_FLOAT_EQ(Rtpcs("percentage").back(), 0.7f);
  EXPECT_FLOAT_EQ(trigger->towerRange, 0.7f);
}

TEST_F(TowerTest, TheWispGlowsAsVisibleAsItIsSetAndSortsWhereItIsTold) {
  Whisp* whisp = nullptr;
  OpenTower(true, [&](SceneBuilder& b) {
    SceneNode n = b.Object("Whisp").At({0, 0, 5});
    SceneNode bob = n.Child("UpDown");
    whisp = n.Add<Whisp>([&](Whisp& w) {
      w.upDown = bob->transform();
      for (int k = 0; k < Whisp::kGlows; ++k) {
        SceneNode g = bob.Child("Glow" + std::to_string(k));
        // Green starts at 0.8 so that the later check can tell a change of alpha alone from a
        // change of the whole colour.
        w.glows[static_cast<std::size_t>(k)] = g.Add<engine::SpriteRenderer>(
            [](engine::SpriteRenderer& s) { s.color = engine::Color(1, 0.8f, 0.5f, 1); });
      }
    });
  });
  // Visibility has not been set yet, so the glows must have been taken from their starting alpha
  // of 1 down to 0.
  StepFrames(3);
  for (const auto& g : whisp->glows) EXPECT_FLOAT_EQ(g->color.a, 0);
  whisp->visibility = 1;
  StepSeconds(1);
  // The glow varies with time, so ranges are checked: alpha from 0.5 to 1, and scale from half of
  // kGlowScale to the whole.
  for (const auto& g : whisp->glows) {
    EXPECT_GE(g->color.a, 0.5f);
    EXPECT_LE(g->color.a, 1.0f);
    EXPECT_FLOAT_EQ(g->color.g, 0.8f);
    const float s = g->transform()->localScale().x;
    EXPECT_GE(s, Whisp::kGlowScale * 0.5f);
    EXPECT_LE(s, Whisp::kGlowScale);
  }
  const float bob = whisp->upDown->localPosition().y;
  EXPECT_GE(bob, -0.5f);
  EXPECT_LE(bob, 0.5f);
  whisp->SetDepth(99);
  for (const auto& g : whisp->glows) EXPECT_EQ(g->sortingOrder(), 99);
}

}  // namespace
}  // namespace game::testing
