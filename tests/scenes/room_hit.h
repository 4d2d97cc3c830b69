#pragma once

// Whether a tap target is hit through the main camera the way the input service hits it.
#include <gtest/gtest.h>

#include <string>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"
#include "engine/physics/pointer_target.h"
#include "engine/screen/screen.h"
#include "framework/input/controll.h"

namespace game::testing {

// The collider the input service hits through the main camera at `screen`: the first cast
// layer with a hit.
inline engine::Collider* CastHit(engine::Vector2 screen) {
  using namespace engine;
  const Ray ray = Camera::main()->ScreenPointToRay(Vector3(screen.x, screen.y, 0));
  for (const char* name : Controll::castLayers) {
    const int layer = LayerMask::NameToLayer(name);
    if (layer < 0) continue;
    RaycastHit hit;
    if (Physics::Raycast(ray, hit, 10000.0f, LayerMask::MaskOf(layer))) return hit.collider;
  }
  return nullptr;
}

// Whether a target must stand on the screen as the camera stands now, or may lie beyond it
// (above or below the shelves a vertical swipe reaches).
enum class OnScreen { kRequired, kNotChecked };

// A tap on `go` (found at `path`) hits its own collider first; unless told otherwise, it also
// stands on screen.
inline void ExpectHitThroughMainCamera(engine::GameObject* go, const std::string& path,
                                       OnScreen onScreen = OnScreen::kRequired) {
  using namespace engine;
  ASSERT_NE(go, nullptr) << path;
  Collider* own = go->GetComponent<Collider>();
  ASSERT_NE(own, nullptr) << path;
  Vector2 p;
  ASSERT_TRUE(PointerTarget::ScreenPointOf(go, p)) << path;
  if (onScreen == OnScreen::kRequired) {
    EXPECT_TRUE(p.x >= 0 && p.y >= 0 && p.x < Screen::width() && p.y < Screen::height())
        << path << " is off screen at " << p.x << ", " << p.y;
  }
  EXPECT_EQ(CastHit(p), own) << path;
}

}  // namespace game::testing
