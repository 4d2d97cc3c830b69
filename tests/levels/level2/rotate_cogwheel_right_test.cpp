// The winding handle in the night shop, turned through the main camera: two clockwise
// turns within one drag close the lid, and only while nothing but the gear is left.
#include "levels/level2/rotate_cogwheel_right.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "levels/level2/clock_shop_clock_manager.h"
#include "levels/level2/gem_master.h"
#include "levels/level2/gem_pos.h"
#include "tests/scenes/level2/shop_fixture.h"

namespace game::testing {
namespace {

// Each case or test builds its own scene through Ready, then Drag plays the pointer along a circle
// around the handle. centre and man belong to the scene built last, so Ready has to run before At
// or Drag.
class WindingTest : public ShopTest {
 protected:
  // IsSolved is static and would carry a closed lid over from an earlier case, so it is cleared
  // before Show.
  void Ready(int aims, bool gemsSolved) {
    ClockShopClockManager::IsSolved = false;
    Show(false);
    man = Manager();
    man->count = aims;
    if (gemsSolved) {
      GemMaster* gems = Machine("MachineInsides/GemBoard")->GetComponent<GemMaster>();
      for (GemMaster::Gem& g : gems->gems) {
        for (const Ref<GemPos>& p : gems->positions) {
          // There is no break after a match, so if several positions share a gem's type, the last
          // one in the list wins.
          if (p->gemstoneType != g.gemstoneType) continue;
          g.currentGemPos = p;
          g.transform->SetPosition(p->Pos());
        }
      }
    }
    StepFrames(2);
    const Vector3 s =
        Camera::main()->WorldToScreenPoint(Machine("WindingHandle")->transform()->position());
    centre = {s.x, s.y};
  }
  // Degrees run counterclockwise from the right, at 50 pixels from the handle: At(90) is centre +
  // (0, 50), straight above it.
  Vector2 At(float degrees) const {
    const float r = degrees * Mathf::Deg2Rad;
    return centre + Vector2(std::cos(r), std::sin(r)) * 50;
  }
  // One drag from the top of the handle through the turns listed (degrees,
  // counterclockwise positive), 6 degrees a frame.
  void Drag(const std::vector<float>& turns) {
    float a = 90;
    InputDriver::Press(At(a));
    StepFrames(1);
    for (float t : turns) {
      // Rounding up keeps each step at 6 degrees or less and still ends on the full turn: -760
      // gives 127 steps of about -5.98. A turn of 0 gives no steps, so the division below is not
      // reached.
      const int steps = static_cast<int>(std::ceil(std::fabs(t) / 6));
      for (int i = 0; i < steps; ++i) {
        a += t / static_cast<float>(steps);
        InputDriver::Move(At(a));
        StepFrames(1);
      }
    }
    InputDriver::Release(At(a));
    StepFrames(2);
  }

  ClockShopClockManager* man = nullptr;
  Vector2 centre;
};

TEST_F(WindingTest, TwoClockwiseTurnsInOneDragCloseTheLidWhenOnlyTheGearIsLeft) {
  struct Case {
    std::string what;
    int aims;
    bool gems;
    std::vector<std::vector<float>> drags;
    bool closes;
  };
  // Two turns are 720 degrees, counted as a net sum within one drag. -600, 120 and -200 travel 800
  // degrees clockwise but add up to -680, which is too little, and two drags of -400 are not
  // joined.
  const std::vector<Case> cases{
      {"two turns and a bit, clockwise", 1, true, {{-760}}, true},
      {"not quite two turns", 1, true, {{-700}}, false},
      {"400 degrees, let go, 400 more", 1, true, {{-400}, {-400}}, false},
      {"turning back counts against the wind", 1, true, {{-600, 120, -200}}, false},
      {"counterclockwise", 1, true, {{760}}, false},
      {"two aims met", 2, true, {{-760}}, false},
      {"the gems not yet solved", 1, false, {{-760}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Ready(c.aims, c.gems);
    for (const auto& d : c.drags) Drag(d);
    StepFrames(2);
    EXPECT_EQ(ClockShopClockManager::IsSolved, c.closes);
    EXPECT_EQ(man->didGear, c.closes);
  }
}

TEST_F(WindingTest, TheCogwheelTurnsAgainstTheHandle) {
  Ready(1, false);
  Drag({-90});
  const float handle = Machine("WindingHandle")->transform()->eulerAngles().z;
  const float cog = Machine("WindingCog")->transform()->eulerAngles().z;
  // Euler angles may differ by whole turns, so the opposite angles are compared through DeltaAngle
  // and not directly.
  EXPECT_NEAR(Mathf::DeltaAngle(handle, -cog), 0, 0.1f);
  // Without this check the test would also pass if neither part had moved, since 0 equals -0.
  EXPECT_GT(std::fabs(Mathf::DeltaAngle(handle, 0)), 45) << "the handle turned";
}

}  // namespace
}  // namespace game::testing
