/*
 * Pushes one object two units back along z while a press on the watched collider lasts, and
 * returns it on release. The resting place is kept in triggerPos, which is where the object goes
 * back to. The fixture therefore sets moveObject and touchCol while the holder is inactive, then
 * wakes it and steps a frame before any press.
 */
#include "puzzles/move_triggers_away.h"

#include <gtest/gtest.h>

#include "framework/input/cut_scene.h"
#include "tests/puzzles/turn_fixture.h"

namespace game::testing {
namespace {

// A press on "Latch" pushes "Gate" (at z 5) two units back while it lasts.
class MoveTriggersAwayTest : public TurnTest {
 protected:
  void SetUp() override {
    TurnTest::SetUp();
    gate = Make("Gate");
    gate->transform()->SetPosition({0, 3, 5});
    Collider* latch = Box("Latch", "CastOrder0", {0, 0, 0});
    Box("Other", "CastOrder0", {3, 0, 0});
    GameObject* holder = Make("Holder");
    holder->SetActive(false);  // the scene's values are in place before it wakes
    away = holder->AddComponent<MoveTriggersAway>();
    away->moveObject = gate;
    away->touchCol = latch;
    holder->SetActive(true);
    StepFrames(1);
  }
  Vector3 GateAt() const { return gate->transform()->position(); }
  GameObject* gate = nullptr;
  MoveTriggersAway* away = nullptr;
};

TEST_F(MoveTriggersAwayTest, TheObjectStandsTwoUnitsBackExactlyWhileThePressLasts) {
  EXPECT_EQ(away->triggerPos, Vector3(0, 3, 5));
  Press(kCenter);
  EXPECT_EQ(GateAt(), Vector3(0, 3, 7));
  Hold(3, kCenter + Vector2(400, 0));
  EXPECT_EQ(GateAt(), Vector3(0, 3, 7)) << "wherever the finger goes";
  Release();
  EXPECT_EQ(GateAt(), Vector3(0, 3, 5));
}

TEST_F(MoveTriggersAwayTest, APressElsewhereOrABlockedOneMovesNothing) {
  // Other has a collider too, so this press does land on something, only not on touchCol.
  Press(ScreenOf({3, 0, 0}));
  EXPECT_EQ(GateAt(), Vector3(0, 3, 5));
  Release();
  CutScene::IsPlaying = true;
  Press(kCenter);
  EXPECT_EQ(GateAt(), Vector3(0, 3, 5));
  Release();
  EXPECT_FALSE(away->isActive);
}

}  // namespace
}  // namespace game::testing
