// The clock machine as the night shop holds it: its aims are met by the scene's parts
// only where the puzzle wants them, every part is the nearest hit through the main camera
// on both devices, and each sister's notes are in view.
#include "scenes/level2/clock_machine_piece.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "framework/clock/clock.h"
#include "framework/input/controll.h"
#include "levels/level2/clock_shop_clock_manager.h"
#include "tests/scenes/level2/shop_fixture.h"

namespace game::testing {
namespace {

using ClockMachineTest = ShopTest;

// Ten past eight, give or take the minute the hand's tip spans.
TEST_F(ClockMachineTest, TheHandsMeetBothAimsAtTenPastEightOnly) {
  Show(false);
  Clock* clock = Machine("ClockPivot/Clock")->GetComponent<Clock>();
  const int base = Manager()->count;
  struct Case {
    float hour, minute;
    int aims;
  };
  for (const Case& c : {Case{4, 40, 0}, Case{8, 10, 2}, Case{7, 10, 1}, Case{8, 12, 1},
                        Case{8, 9, 2}, Case{8, 40, 0}}) {
    SCOPED_TRACE(::testing::Message() << c.hour << ":" << c.minute);
    clock->SetTime({c.hour, c.minute});
    StepFrames(3);
    EXPECT_EQ(Manager()->count - base, c.aims);
  }
}

TEST_F(ClockMachineTest, EveryPartIsTheNearestHitThroughTheMainCameraOnBothDevices) {
  for (bool brenna : {true, false}) {
    SCOPED_TRACE(brenna ? "Brenna" : "Isolde");
    Show(brenna);
    engine::Collider* hit = nullptr;
    int token = 0;
    Controll::onTappedCollider.Add(EventKey(&token), [&](engine::Collider* c, bool down) {
      if (down && !hit) hit = c;
    });
    for (const char* name :
         {"Magnet", "WindingHandle", "ClockPivot/Clock/MinuteHand",
          "MachineInsides/GemBoard/GemRuby", "MachineInsides/GemBoard/GemOnyx",
          "MachineInsides/GemBoard/GemQuartz", "MachineInsides/GemBoard/GemTiger"}) {
      SCOPED_TRACE(name);
      GameObject* go = Machine(name);
      ASSERT_NE(go, nullptr);
      auto* collider = go->GetComponent<engine::Collider>();
      const Vector3 at = collider->bounds().center;
      ASSERT_TRUE(InView(at));
      const Vector3 s = Camera::main()->WorldToScreenPoint(at);
      hit = nullptr;
      InputDriver::Press({s.x, s.y});
      StepFrames(1);
      InputDriver::Release({s.x, s.y});
      StepFrames(8);
      EXPECT_EQ(hit, collider);
    }
    Controll::onTappedCollider.Remove(EventKey(&token));
    // Each sister's halves of the four clues.
    const std::vector<std::string> notes =
        brenna ? std::vector<std::string>{"NeedleMark", "WindingNote", "GemPlaque", "ClockNote"}
               : std::vector<std::string>{"NeedleNote", "WindingNote", "GemPlaque", "ClockNote"};
    for (const std::string& name : notes) {
      GameObject* note = GameObject::Find(std::string("Clockshop02_Night/") +
                                          (brenna ? "Brenna/" : "Isolde/") + name);
      ASSERT_NE(note, nullptr) << name;
      EXPECT_TRUE(InView(note->transform()->position())) << name;
    }
  }
}

}  // namespace
}  // namespace game::testing
