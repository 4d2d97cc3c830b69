#pragma once

#include <memory>
#include <string>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "tests/levels/level1/well_fixture.h"

namespace game::testing {

// The overlay rig of the level-1 rooms, with what the level-2 parts want of a scene
// built by hand: one-state controllers and tap boxes.
class Level2PartTest : public OverlayRigTest {
 protected:
  static std::shared_ptr<engine::AnimatorController> OneState(const char* state, float length = 1) {
    auto clip = std::make_shared<engine::AnimationClip>(state);
    clip->SetLength(length);
    auto controller = std::make_shared<engine::AnimatorController>(state);
    controller->AddState(state, clip);
    return controller;
  }
  // An object under root by its path, hidden or not.
  static engine::GameObject* Under(engine::GameObject* root, const std::string& path) {
    engine::Transform* t = root ? root->transform()->Find(path) : nullptr;
    EXPECT_NE(t, nullptr) << path;
    return t ? t->gameObject() : nullptr;
  }
  static engine::BoxCollider* Box(SceneNode& node) {
    return node.Layer("CastOrder0").Add<engine::BoxCollider>([](engine::BoxCollider& c) {
      c.size = {1, 1, 1};
    });
  }
};

}  // namespace game::testing
