/*
 * Moves balls into trigger zones and checks how finds are counted and what happens at the third. A
 * zone reports to the shared TextManager, shows its glow, and a little later swaps the glow for
 * the text and removes itself with its partner. The manager looks at its count once per frame; at
 * exactly three it shows the sound object, and when its time is up both of them go. The last test
 * drives the counter directly, without zones.
 */
#include "puzzles/text_manager.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "puzzles/trigger_activate.h"
#include "tests/puzzles/turn_fixture.h"

namespace game::testing {
namespace {

// A found-text counter with a sound object that stays 0.5 s, and three found-text places,
// each a zone with its partner zone, a glow shown at the find and the text that takes the
// glow's place.
class TextManagerTest : public TurnTest {
 protected:
  struct Place {
    TriggerActivate* zone = nullptr;
    GameObject* partner = nullptr;
    GameObject* glow = nullptr;
    GameObject* text = nullptr;
  };
  void Build(bool withPlaces = true) {
    BuildPiece([&](SceneBuilder& b) {
      SceneNode sound = b.Object("Sound").Inactive();
      this->sound = sound;
      texts = b.Object("Texts").Add<TextManager>([&](TextManager& t) {
        t.sound = sound.get();
        t.time = 0.5f;
      });
      if (!withPlaces) return;
      for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i);
        // The places stand at x = -3, 0 and 3, far enough apart that a ball put into one does not
        // touch the next.
        const float x = 3.0f * static_cast<float>(i - 1);
        Place& p = places[i];
        p.glow = b.Object("Glow" + n).Inactive();
        p.text = b.Object("Text" + n).Inactive();
        SceneNode partner = b.Object("Partner" + n).At({x, -2, 0});
        partner.Add<BoxCollider>([](BoxCollider& c) { c.isTrigger = true; });
        p.partner = partner;
        SceneNode zone = b.Object("Zone" + n).At({x, 0, 0});
        zone.Add<BoxCollider>([](BoxCollider& c) { c.isTrigger = true; });
        p.zone = zone.Add<TriggerActivate>([&](TriggerActivate& t) {
          t.object2 = p.glow;
          t.object3 = p.text;
          // The zone is given its own object and its partner's, the two that a find removes.
          t.trigger1 = zone.get();
          t.trigger2 = p.partner;
          t.textScript = texts;
        });
      }
      // The balls wait at heights 10 and 12, clear of the zones, until a test moves them.
      for (int i = 0; i < 2; ++i) {
        SceneNode ball = b.Object("Ball" + std::to_string(i)).At({0, 10 + 2.0f * i, 0});
        ball.Add<SphereCollider>([](SphereCollider& c) { c.radius = 0.1f; });
        balls[i] = ball;
      }
    });
  }
  // Setting the position reports nothing by itself; a frame has to be stepped before the zone
  // feels the ball.
  void Into(GameObject* ball, const Place& p) {
    ball->transform()->SetPosition(p.zone->transform()->position());
  }

  GameObject* sound = nullptr;
  TextManager* texts = nullptr;
  std::array<Place, 3> places;
  std::array<GameObject*, 2> balls{};
};

TEST_F(TextManagerTest, AFindShowsItsGlowThenItsTextAndTheZonesGoCountingOnce) {
  Build();
  Place& p = places[0];
  // These objects are destroyed during the test. A Ref turns false when that happens, where a
  // plain pointer would dangle.
  Ref<GameObject> zone = p.zone->gameObject();
  Ref<GameObject> partner = p.partner;
  Ref<GameObject> glow = p.glow;
  Into(balls[0], p);
  StepFrames(1);
  EXPECT_TRUE(glow->activeSelf());
  EXPECT_FALSE(p.text->activeSelf());
  EXPECT_EQ(texts->textFound, 1);
  // The first ball is still inside and would not enter again, so a second one makes the new entry.
  Into(balls[1], p);
  StepFrames(1);
  EXPECT_EQ(texts->textFound, 1) << "a second entry before the zone is gone";
  StepSeconds(0.1f);
  EXPECT_TRUE(p.text->activeSelf());
  EXPECT_FALSE(glow);
  EXPECT_FALSE(zone);
  EXPECT_FALSE(partner);
  EXPECT_EQ(texts->textFound, 1);
}

TEST_F(TextManagerTest, ThreeFindsShowTheSoundForItsTimeThenItAndTheCounterGo) {
  Build();
  Ref<TextManager> counter = texts;
  Ref<GameObject> soundRef = sound;
  for (const Place& p : places) {
    EXPECT_FALSE(sound->activeSelf());
    Into(balls[0], p);
    StepFrames(1);
  }
  EXPECT_TRUE(sound->activeSelf());
  // 0.45 s is short of the 0.5 s set in Build and 0.55 s is past it, so the two checks enclose the
  // moment of removal.
  StepSeconds(0.45f);
  EXPECT_TRUE(counter);
  StepSeconds(0.1f);
  EXPECT_FALSE(counter);
  EXPECT_FALSE(soundRef);
}

TEST_F(TextManagerTest, OnlyAFrameThatSeesExactlyThreeFinishes) {
  struct Case {
    const char* name;
    std::vector<int> perFrame;  // counted (+) or taken back (-) in one frame each
    bool finishes;
  };
  // The counts seen at the ends of the frames are 1, 2, 3 for the first case, 1, 2, 1, 2 for the
  // second and 1, 2, 1, 2, 3 for the third. The last goes 1, 2, 4: it passes three inside a frame,
  // so no frame sees it.
  const std::vector<Case> cases{
      {"ThreeUp", {1, 1, 1}, true},
      {"BackBeforeThree", {1, 1, -1, 1}, false},
      {"BackThenUpToThree", {1, 1, -1, 1, 1}, true},
      {"PastThreeInOneFrame", {1, 1, 2}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh scene per case resets the count. Without places nothing else can add to it, and the
    // entries of places must not be used.
    Build(false);
    for (int step : c.perFrame) {
      for (int i = 0; i < (step < 0 ? -step : step); ++i) {
        if (step > 0) {
          texts->AddInt();
        } else {
          texts->RemoveInt();
        }
      }
      StepFrames(1);
    }
    EXPECT_EQ(sound->activeSelf(), c.finishes);
  }
}

}  // namespace
}  // namespace game::testing
