#pragma once

#include <memory>
#include <string>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/shader.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "framework/fade/effect_cam.h"
#include "framework/fade/fade.h"
#include "framework/fade/vignette.h"
#include "framework/fade/vignette_anim.h"
#include "scenes/support/rigs.h"

namespace game::testing {

// The effect camera as a level scene sets it up (BuildEffectCamera), with the test
// gradient shader.
struct EffectRig : EffectCamera {
  // Call while a scene is being built.
  void Build() {
    SceneBuilder b;
    static_cast<EffectCamera&>(*this) = BuildEffectCamera(b, "Test/Gradient");
  }

  engine::Color FadeColor() const {
    return sprite->sharedMaterial()->GetColor(Fade::GradientColor);
  }
};

}  // namespace game::testing
