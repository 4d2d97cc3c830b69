#include "effects/meshes/lid_shadow.h"

#include <gtest/gtest.h>

#include "engine/math/mathf.h"
#include "tests/effects/meshes/mesh_fixture.h"

namespace game::testing {
namespace {

using engine::Mathf;
using engine::Vector3;

// A shadow of local x scale 2 turned from 10 (closed) to 70 (open) degrees, squashed to
// a quarter of its width at half opening.
class LidShadowTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    lid = Make("Lid")->transform();
    engine::GameObject* go = Make("LidShadow");
    go->transform()->SetLocalScale({2, 1, 1});
    go->SetActive(false);
    shadow = go->AddComponent<LidShadow>();
    shadow->clockLid = lid;
    shadow->angles = {10, 70};
    shadow->squash = 0.25f;
    go->SetActive(true);
  }
  engine::Transform* lid = nullptr;
  LidShadow* shadow = nullptr;
};

TEST_F(LidShadowTest, TurnsAndSquashesWithTheLid) {
  EXPECT_EQ(shadow->scale, 2.0f);
  struct Case {
    float lidY;
    float z;
    float width;
  };
  // Closed at 181, half open at 270, open at 359; outside that range it stays at the ends.
  for (const Case c : {Case{181, 10, 2}, Case{270, 40, 0.5f}, Case{359, 70, 2},
                       Case{225.5f, 25, 1.25f}, Case{90, 10, 2}, Case{0, 10, 2}}) {
    SCOPED_TRACE(c.lidY);
    lid->SetLocalEulerAngles({0, c.lidY, 0});
    StepFrames(1);
    const engine::Transform* t = shadow->transform();
    EXPECT_NEAR(Mathf::DeltaAngle(t->localEulerAngles().z, c.z), 0, 2e-3f);
    EXPECT_NEAR(t->localScale().x, c.width, 1e-4f);
    EXPECT_EQ(t->localScale().y, 2.0f);  // the width taken when enabled
    EXPECT_EQ(t->localScale().z, 2.0f);
  }
}

TEST_F(LidShadowTest, WithoutLidItStaysAndLogsOnce) {
  shadow->clockLid = nullptr;
  StepFrames(3);
  EXPECT_TRUE(shadow->transform()->localScale().EqualsExact({2, 1, 1}));
  EXPECT_EQ(LogCount("LidShadow on LidShadow: no lid"), 1u);
}

}  // namespace
}  // namespace game::testing
