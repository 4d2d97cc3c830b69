/*
 * Checks how the radio's lever switches the station zones, the power light and the station text
 * through two trigger zones, one for on and one for off. Two tests drag the lever of a whole radio
 * piece, so that entering and leaving the zones comes from physics. The last calls the trigger
 * methods on a lone zone, which separates what each zone does on entry and on exit.
 */
#include "puzzles/radio_on_off.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "puzzles/drag_horizontal.h"
#include "scenes/pieces/radio_piece.h"
#include "tests/puzzles/puzzle_rig.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::Vector2;

// The radio at the origin; its lever slides between x 1.0 (off) and 1.6 (on) at y -1.2.
class RadioOnOffTest : public PuzzleRigTest {
 protected:
  void OpenRadio(bool leverOn) {
    Open([this, leverOn](SceneBuilder& b) {
      RadioPieceSettings s;
      s.leverOn = leverOn;
      piece = BuildRadioPiece(b, s);
    });
  }
  bool Shown(const char* path) const {
    return piece.root->transform()->Find(path)->gameObject()->activeSelf();
  }
  // Drags at the lever's own height, one frame for each step of at most 20 pixels, so the lever
  // moves through the zones rather than jumping over them. min and max make the last step land
  // exactly on the target, which the loop's float comparison needs to end.
  void SlideLeverTo(float x) {
    Press(At(piece.lever->transform()->position()));
    Vector2 p = Pointer();
    const float to = At({x, -1.2f, 0}).x;
    while (p.x != to) {
      p.x = to > p.x ? std::min(to, p.x + 20) : std::max(to, p.x - 20);
      Hold(1, p);
    }
    Release();
    StepFrames(2);  // the next fixed steps see the lever where it stopped
  }

  RadioPiece piece;
};

TEST_F(RadioOnOffTest, TheLeverTurnsTheStationZonesThePowerLightAndTheTextOnAndOff) {
  for (bool startsOn : {true, false}) {
    SCOPED_TRACE(startsOn);
    OpenRadio(startsOn);
    for (const char* path : {"StationZones", "SwitchLight", "Jumble"}) {
      EXPECT_EQ(Shown(path), startsOn) << path;
    }
    SlideLeverTo(startsOn ? 1.0f : 1.6f);
    for (const char* path : {"StationZones", "SwitchLight", "Jumble"}) {
      EXPECT_EQ(Shown(path), !startsOn) << path;
    }
    SlideLeverTo(startsOn ? 1.6f : 1.0f);
    for (const char* path : {"StationZones", "SwitchLight", "Jumble"}) {
      EXPECT_EQ(Shown(path), startsOn) << path;
    }
  }
}

TEST_F(RadioOnOffTest, BetweenItsZonesTheLeverLeavesWhatTheZoneItLeftSet) {
  for (bool fromOn : {true, false}) {
    SCOPED_TRACE(fromOn);
    OpenRadio(fromOn);
    // 1.3 lies between the off end at 1.0 and the on end at 1.6, so the lever has left one zone
    // without entering the other. Leaving the on zone hides all three objects; leaving the off
    // zone shows the station zones only, and light and text stay hidden as they were.
    SlideLeverTo(1.3f);
    EXPECT_EQ(Shown("StationZones"), !fromOn) << "the off zone shows them as the lever leaves it";
    EXPECT_FALSE(Shown("SwitchLight"));
    EXPECT_FALSE(Shown("Jumble"));
  }
}

// The zones alone, fed trigger messages by hand.
TEST_F(RadioOnOffTest, OnlyTheLeverCountsAndEachZoneDoesItsOwnHalf) {
  struct Case {
    bool isON;
    const char* tag;
    bool enter;
    bool triggers, light, text;  // shown afterwards; all start shown
  };
  // The on zone switches all three objects, on at entry and off at exit. The off zone touches only
  // the station zones, the other way round: off at entry and on at exit. Any other tag changes
  // nothing.
  for (Case c : {Case{true, "Lever", true, true, true, true},
                 Case{true, "Lever", false, false, false, false},
                 Case{false, "Lever", true, false, true, true},
                 Case{false, "Lever", false, true, true, true},
                 Case{true, "Slider", false, true, true, true},
                 Case{false, "Slider", true, true, true, true},
                 Case{false, "Untagged", true, true, true, true}}) {
    SCOPED_TRACE(::testing::Message() << c.isON << " " << c.tag << " " << c.enter);
    // Opens a rig without a radio, so no other zone or lever can touch the objects made below.
    Open([](SceneBuilder&) {});
    GameObject* triggers = Make("Triggers");
    GameObject* light = Make("Light");
    GameObject* text = Make("Text");
    GameObject* other = Make("Other");
    other->SetTag(c.tag);
    auto* collider = other->AddComponent<engine::BoxCollider>();
    auto* zone = Make("Zone")->AddComponent<RadioOnOff>();
    zone->triggers = triggers;
    zone->light = light;
    zone->stationText = text;
    zone->isON = c.isON;
    if (c.enter) {
      zone->OnTriggerEnter(collider);
    } else {
      zone->OnTriggerExit(collider);
    }
    EXPECT_EQ(triggers->activeSelf(), c.triggers);
    EXPECT_EQ(light->activeSelf(), c.light);
    EXPECT_EQ(text->activeSelf(), c.text);
  }
}

}  // namespace
}  // namespace game::testing
