/*
 * Taps a moth, flaps a wing and lets a drifting moth wander, checking each against time or frames.
 * A tap sets the moth's touch flag and its wings' flying flag, the moth heads for its target, and
 * after a delay it reports to the manager, whose sound stands in for the report in these checks.
 * Flight and drift follow the clock, while a wing advances by a fixed step per frame.
 */
#include "levels/level1/click_moth.h"

#include <gtest/gtest.h>

#include "engine/audio/aurix.h"
#include "engine/math/mathf.h"
#include "engine/physics/box_collider.h"
#include "levels/level1/moth_movement.h"
#include "levels/level1/moth_wing.h"
#include "levels/level1/steam_moth_manager.h"
#include "tests/puzzles/puzzle_rig.h"

namespace game::testing {
namespace {

using engine::Vector3;

// A tappable moth with two wings, flying toward a target three units to its right.
class ClickMothTest : public PuzzleRigTest {
 protected:
  void OpenMoth() {
    Open([this](SceneBuilder& b) {
      manager = b.Object("Manager").Add<SteamMothManager>();
      SceneNode body = b.Object("Body");
      SceneNode m = b.Object("ClickMoth", body).Layer("Default");
      m.Add<engine::BoxCollider>();
      SceneNode target = b.Object("Target").At({3, 0, 0});
      moth = m.Add<ClickMoth>([&](ClickMoth& c) {
        c.smMan = manager;
        c.target = target.get()->transform();
        c.speed = 2;
        c.body = body.get();
      });
      for (const char* name : {"WingL", "WingR"}) {
        // The rest rotation differs on each axis, so the flap test can tell that only y swings and
        // that x and z keep their 10 and 30.
        MothWing* w = m.Child(name).Rotated({10, 20, 30}).Add<MothWing>();
        w->amp = 40;
        moth->mWing.emplace_back(w);
      }
    });
  }
  SteamMothManager* manager = nullptr;
  ClickMoth* moth = nullptr;
};

TEST_F(ClickMothTest, ATappedMothFliesOffAndReportsOnceThreeAndAHalfSecondsLater) {
  OpenMoth();
  MothWing* wing = moth->mWing[0].get();
  EXPECT_FALSE(wing->flying);
  test::TapOn("ClickMoth");
  StepFrames(2);
  EXPECT_TRUE(moth->touch);
  EXPECT_TRUE(wing->flying);
  EXPECT_GT(moth->transform()->position().x, 0.0f);
  // With the two frames above, about 3.06 seconds have passed since the tap, short of 3.5; the 0.6
  // below takes it to 3.66. The flight of three units at speed 2 ended after 1.5.
  StepSeconds(3.0f);
  // The manager answers the report at once with its moth completion's sound.
  auto reports = [] {
    return engine::Aurix::CountCalls(engine::AurixOp::PostEvent, "world_zoom_movement");
  };
  EXPECT_EQ(reports(), 0u) << "not before 3.5 seconds";
  EXPECT_NEAR(moth->transform()->position().x, 3.0f, 1e-4f) << "two units a second, then stays";
  StepSeconds(0.6f);
  EXPECT_EQ(reports(), 1u);
  // ClickMoth is a child of Body, so moth is not read again from here on.
  StepFrames(1);
  EXPECT_EQ(engine::GameObject::Find("Body"), nullptr) << "its body is gone";
  StepSeconds(1.0f);
  EXPECT_EQ(reports(), 1u) << "once";
}

TEST_F(ClickMothTest, AWingFlapsAboutItsRestOneStepAFrame) {
  OpenMoth();
  MothWing* wing = moth->mWing[0].get();
  EXPECT_NEAR(wing->rotY, 20.0f, 1e-3f);
  wing->Fly();
  // The phase grows by 0.2 a frame, even over the one four times as long. The y angles are 20,
  // then 20 + 40 * sin 0.2 = 27.9, then 35.6, and n ends at 0.6.
  for (int frame = 0; frame < 3; ++frame) {
    StepFrames(1, frame == 1 ? kFrame * 4 : kFrame);  // the frame's length does not matter
    const Vector3 e = wing->transform()->localEulerAngles();
    EXPECT_NEAR(engine::Mathf::DeltaAngle(e.y, 20 + 40 * engine::Mathf::Sin(0.2f * frame)), 0,
                0.01f);
    EXPECT_NEAR(e.x, 10.0f, 0.01f);
    EXPECT_NEAR(e.z, 30.0f, 0.01f);
  }
  EXPECT_NEAR(wing->n, 0.6f, 1e-5f);
}

TEST_F(ClickMothTest, ADriftRunsLegAfterLegWithinTwoUnitsOfItsAnchor) {
  MothMovement* drift = nullptr;
  Open([&](SceneBuilder& b) {
    SceneNode anchor = b.Object("Anchor").At({1, 1, 0});
    SceneNode moth = b.Object("Drifter").At({1, 1, 0});
    drift = anchor.Add<MothMovement>([&](MothMovement& m) {
      m.moth = moth.get()->transform();
      m.time = 0.5f;
    });
  });
  Vector3 legEnd = drift->toPos;
  int legs = 0;
  for (int i = 0; i < 64; ++i) {
    StepFrames(1);
    EXPECT_LE((drift->moth.get()->position() - Vector3(1, 1, 0)).magnitude(), 2.0f + 1e-4f);
    if (!drift->toPos.EqualsExact(legEnd)) {
      ++legs;
      legEnd = drift->toPos;
    }
  }
  // Two seconds hold four legs of 0.5; one either way is allowed for where the frames fall.
  EXPECT_GE(legs, 3) << "two seconds of half-second legs";
  EXPECT_LE(legs, 5);
  // A leg cut off with its object starts afresh on return.
  drift->gameObject()->SetActive(false);
  drift->gameObject()->SetActive(true);
  EXPECT_FALSE(drift->newPos);
  EXPECT_TRUE(drift->curPos.EqualsExact(drift->moth.get()->position()));
}

}  // namespace
}  // namespace game::testing
