/*
 * Plays the keypad of the test scene with pointer presses on its keys. An accepted press adds a
 * tagged number object, uses up its key and raises a shared count, and the fourth press decides
 * the try. The right order freezes the keypad with its numbers showing; a wrong one buzzes, blocks
 * the back button for a moment and then clears everything for a new try.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "levels/level3/button_manager.h"
#include "levels/level3/click_button.h"
#include "levels/level3/remote_destroy.h"
#include "scenes/dev/keypad_test_scene.h"
#include "tests/puzzles/puzzle_rig.h"

namespace game::testing {
namespace {

// The keypad of the test scene before the rig's camera: Key2, Key5, Key1, Key4 win.
class KeypadTest : public PuzzleRigTest {
 protected:
  void OpenKeypad() {
    Open([this](SceneBuilder& b) {
      root = b.Object("Room");
      pad = BuildKeypad(b, root);
    });
  }
  engine::Vector2 KeyAt(int k) const {
    return At(engine::GameObject::Find("Key" + std::to_string(k))->transform()->position());
  }
  // Presses at the key's centre and releases `moved` further along x. The extra frame lets the
  // effects of the release settle before the test reads them.
  void PressKey(int k, float moved = 0) {
    const engine::Vector2 p = KeyAt(k);
    Press(p);
    Hold(1, {p.x + moved, p.y});
    Release();
    StepFrames(1);
  }
  void PressKeys(const std::vector<int>& keys) {
    for (int k : keys) PressKey(k);
  }
  static int Shown() {
    return static_cast<int>(
        engine::GameObject::FindGameObjectsWithTag(RemoteDestroy::kNumberTag).size());
  }
  // Matches the start of each entry up to the "@", so the sound counts whichever object played it.
  int Count(const std::string& event) const {
    int n = 0;
    for (const std::string& e : Events()) n += e.rfind(event + "@", 0) == 0 ? 1 : 0;
    return n;
  }
  bool KeyTakesPresses(int k) const {
    return engine::GameObject::Find("Key" + std::to_string(k))
        ->GetComponent<engine::Collider>()
        ->enabled();
  }

  engine::GameObject* root = nullptr;
  Keypad pad;
};

TEST_F(KeypadTest, TheRightOrderWinsAndLeavesItsFourNumbersOnAFrozenKeypad) {
  OpenKeypad();
  PressKeys({2, 5, 1});
  EXPECT_EQ(Shown(), 3);
  EXPECT_FALSE(KeyTakesPresses(2)) << "a pressed key is used once";
  EXPECT_TRUE(KeyTakesPresses(3));
  PressKey(4);
  EXPECT_EQ(LogCount("YOU WIN"), 1u);
  EXPECT_EQ(Count("gen_negative"), 0);
  StepSeconds(1);
  EXPECT_EQ(Shown(), 4) << "the numbers stay";
  // Key3 and Key5 are in the loop too: winning disables pressed and unpressed keys alike and
  // removes their ClickButton.
  for (int k = 1; k <= 5; ++k) {
    EXPECT_FALSE(KeyTakesPresses(k));
    EXPECT_EQ(engine::GameObject::Find("Key" + std::to_string(k))->GetComponent<ClickButton>(),
              nullptr);
  }
  EXPECT_EQ(Count("press_phone"), 4);
}

TEST_F(KeypadTest, AWrongOrderBuzzesOnceAfterTheFourthPressAndClears) {
  OpenKeypad();
  PressKeys({5, 2, 1});
  EXPECT_EQ(Count("gen_negative"), 0) << "nothing tells until the fourth press";
  PressKey(4);
  EXPECT_EQ(Count("gen_negative"), 1);
  EXPECT_FALSE(pad.back->GetComponent<engine::Collider>()->enabled());
  EXPECT_EQ(Shown(), 4);
  // The wrong try is cleared within 0.35 s; until then its four numbers stay up.
  StepSeconds(0.35f);
  EXPECT_EQ(Shown(), 0);
  EXPECT_TRUE(pad.back->GetComponent<engine::Collider>()->enabled());
  for (int k = 1; k <= 5; ++k) EXPECT_TRUE(KeyTakesPresses(k)) << k;
  EXPECT_EQ(pad.manager->buttonCount, 0);
  EXPECT_FALSE(engine::GameObject::Find("On")) << "the lit looks are off again";
  // The next try counts from its first press.
  PressKeys({2, 5, 1, 4});
  EXPECT_EQ(LogCount("YOU WIN"), 1u);
}

TEST_F(KeypadTest, EveryReleaseLogsThePressCountAndAFarMoveCountsAsNothing) {
  OpenKeypad();
  struct Case {
    int key;
    // The limit lies between the first two cases: a release 44 away still counts, one 45 away does
    // not. The second case therefore logs 1 again, and the third raises the count to 2.
    float moved;
    int count;
  };
  // A pressed key takes no second press, so each case presses another.
  for (const Case& c : {Case{3, 44, 1}, Case{1, 45, 1}, Case{5, 10, 2}}) {
    SCOPED_TRACE(c.moved);
    const auto before = LogCount(std::to_string(c.count));
    PressKey(c.key, c.moved);
    // Read from the first key whichever one was pressed, since the count is common to them.
    EXPECT_EQ(pad.keys[0]->buttonPos, c.count);
    EXPECT_EQ(LogCount(std::to_string(c.count)), before + 1);
  }
  EXPECT_EQ(Shown(), 2);
}

TEST_F(KeypadTest, SwitchedOffMidBuzzTheKeypadComesBackClear) {
  OpenKeypad();
  PressKeys({1, 2, 3, 4});
  // Switching the room off interrupts the wait that would have cleared the keypad, so coming back
  // has to leave it clear without that wait.
  root->SetActive(false);
  StepFrames(1);
  root->SetActive(true);
  StepFrames(2);
  EXPECT_EQ(Shown(), 0);
  EXPECT_TRUE(pad.back->GetComponent<engine::Collider>()->enabled());
  for (int k = 1; k <= 5; ++k) EXPECT_TRUE(KeyTakesPresses(k)) << k;
}

}  // namespace
}  // namespace game::testing
