// The clock machine as the night shop holds it: its aims are met by the scene's parts
// only where the puzzle wants them, and every part is in reach through the main camera.
#include "scenes/level2/clock_machine_piece.h"

#include <gtest/gtest.h>

#include "framework/clock/clock.h"
#include "levels/level2/clock_shop_clock_manager.h"
#include "tests/scenes/level2/shop_fixture.h"

namespace game::testing {
namespace {

using ClockMachineTest = ShopTest;

TEST_F(ClockMachineTest, TheHandsMeetBothAimsAtTenPastEightOnly) {
  Show(false);
  Clock* clock = Machine("ClockPivot/Clock")->GetComponent<Clock>();
  const int base = Manager()->count;
  struct Case {
    float hour, minute;
    int aims;
  };
  for (const Case& c : {Case{4, 40, 0}, Case{8, 10, 2}, Case{7, 10, 1}, Case{8, 11, 1}, Case{8, 9, 1}}) {
    SCOPED_TRACE(::testing::Message() << c.hour << ":" << c.minute);
    clock->SetTime({c.hour, c.minute});
    StepFrames(3);
    EXPECT_EQ(Manager()->count - base, c.aims);
  }
}

}  // namespace
}  // namespace game::testing
namespace game::testing {
TEST_F(ShopTest, DBGPixels) {
  for (bool br : {true, false}) {
    Show(br);
    for (const char* n : {"ClockPivot/Clock", "Magnet", "WindingHandle", "MachineInsides/GemBoard/SlotTL", "MachineInsides/GemBoard/SlotBR"}) {
      const Vector3 s = Camera::main()->WorldToScreenPoint(Machine(n)->transform()->position());
      printf("%d %s %.1f %.1f cam %.2f %.2f %.2f fov %.1f\n", br, n, s.x, s.y, Camera::main()->transform()->position().x, Camera::main()->transform()->position().y, Camera::main()->transform()->position().z, Camera::main()->fieldOfView());
    }
  }
}
}
