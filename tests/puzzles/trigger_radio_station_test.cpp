/*
 * Drags the knob of a radio along its track and reads which station lamps are lit. SetUp builds
 * the radio, KnobTo moves the held pointer to a place on the track, and Lamps turns the four lamps
 * into a string such as "0100". A test has to press on the knob before calling KnobTo, since
 * KnobTo only moves the pointer.
 */
#include "puzzles/trigger_radio_station.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "scenes/pieces/radio_piece.h"
#include "tests/puzzles/puzzle_rig.h"

namespace game::testing {
namespace {

using engine::Vector2;

// The radio at the origin with stations at 0.22, 0.45, 0.68 and 0.9 of its track
// (x -1.5 to 1.5); each zone's lamp shows while the knob is in the zone.
class TriggerRadioStationTest : public PuzzleRigTest {
 protected:
  void SetUp() override {
    PuzzleRigTest::SetUp();
    Open([this](SceneBuilder& b) { piece = BuildRadioPiece(b, {}); });
  }
  std::string Lamps() const {
    std::string out;
    for (int n = 1; n <= 4; ++n) {
      const std::string path = "StationZones/Zone" + std::to_string(n) + "/Lamp";
      out += piece.root->transform()->Find(path)->gameObject()->activeSelf() ? '1' : '0';
    }
    return out;
  }
  // Turns a place from 0 to 1 into a world x, so 0.45 gives -1.5 + 1.35 = -0.15, and walks there
  // at most 20 pixels a frame, which lets the knob pass through the zones on its way instead of
  // jumping over them.
  void KnobTo(float place) {
    Vector2 p = Pointer();
    const float to = At({-1.5f + 3 * place, 0, 0}).x;
    while (p.x != to) {
      // The min and max stop the last stride exactly on the goal; an overshoot would keep the
      // exact comparison above from ending the loop.
      p.x = to > p.x ? std::min(to, p.x + 20) : std::max(to, p.x - 20);
      Hold(1, p);
    }
    StepFrames(1);
  }

  RadioPiece piece;
};

TEST_F(TriggerRadioStationTest, AStationsLampShowsWhileTheKnobIsInItsZone) {
  EXPECT_EQ(Lamps(), "0000");
  Press(At(piece.knob->transform()->position()));
  KnobTo(0.45f);
  EXPECT_EQ(Lamps(), "0100");
  KnobTo(0.57f);  // between the zones
  EXPECT_EQ(Lamps(), "0000");
  KnobTo(0.9f);
  EXPECT_EQ(Lamps(), "0001");
  Release();
}

TEST_F(TriggerRadioStationTest, ZonesSwitchedOffTakeTheirLampAndComeBackWhereTheKnobIs) {
  Press(At(piece.knob->transform()->position()));
  KnobTo(0.45f);
  ASSERT_EQ(Lamps(), "0100");
  piece.zones->SetActive(false);
  EXPECT_EQ(Lamps(), "0000") << "no exit comes for a zone switched off";
  // The knob moves on while the zones are off, so the third lamp can light only from where the
  // knob is found afterwards.
  KnobTo(0.68f);
  piece.zones->SetActive(true);
  StepFrames(2);
  EXPECT_EQ(Lamps(), "0010");
  Release();
}

TEST_F(TriggerRadioStationTest, OnlyTheSliderCounts) {
  engine::GameObject* lever = Make("Lever");
  lever->SetTag("Lever");
  auto* collider = lever->AddComponent<engine::BoxCollider>();
  auto* zone =
      piece.root->transform()->Find("StationZones/Zone1")->GetComponent<TriggerRadioStation>();
  // The handler is called directly, with a collider whose tag is "Lever".
  zone->OnTriggerEnter(collider);
  EXPECT_EQ(Lamps(), "0000");
}

}  // namespace
}  // namespace game::testing
