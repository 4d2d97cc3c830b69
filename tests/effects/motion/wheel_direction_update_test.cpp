/*
 * Checks that WheelDirectionUpdate writes its pointer's forward direction into the _Forward value
 * of the listed renderers' own materials. Two renderers start from one shared material but only
 * one is listed, which shows whether the write stays with that renderer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "effects/motion/wheel_direction_update.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "tests/effects/scene_test_fixture.h"

namespace game::testing {
namespace {

using engine::Shader;
using engine::Vector4;

TEST_F(SceneTest, AWheelsOwnMaterialsLearnWhichWayItsPointerFaces) {
  auto shared = std::make_shared<engine::Material>(Shader::Register("Horvik/Wheel"));
  engine::Transform* pointer = nullptr;
  engine::MeshRenderer *a = nullptr, *other = nullptr;
  Load([&](SceneBuilder& b) {
    // A quarter turn about y takes forward from +z to +x, hence the expected (1, 0, 0).
    pointer = b.Object("Pointer").Rotated({0, 90, 0}).get()->transform();
    a = b.Object("Wheel").Add<engine::MeshRenderer>(
        [&](engine::MeshRenderer& r) { r.SetSharedMaterial(shared); });
    other = b.Object("Other").Add<engine::MeshRenderer>(
        [&](engine::MeshRenderer& r) { r.SetSharedMaterial(shared); });
    b.Object("Direction").Add<WheelDirectionUpdate>([&](WheelDirectionUpdate& w) {
      w.forwardPointer = pointer;
      // The empty slot has to be passed over without stopping the update.
      w.renderers = {a, nullptr};
    });
  });
  StepFrames(1);
  // Read through material(), the renderer's own instance, not the shared one checked below.
  const Vector4 f = a->material()->GetVector("_Forward");
  EXPECT_NEAR(f.x, 1, 1e-5f);
  EXPECT_NEAR(f.z, 0, 1e-5f);
  EXPECT_EQ(f.w, 0);
  EXPECT_EQ(shared->GetVector("_Forward").x, 0) << "the shared material is left alone";
  EXPECT_EQ(other->sharedMaterial()->GetVector("_Forward").x, 0);
}

}  // namespace
}  // namespace game::testing
