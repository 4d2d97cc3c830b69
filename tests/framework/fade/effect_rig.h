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

namespace game::testing {

// The effect camera as a level scene sets it up: an orthographic camera (half view
// 10 x 5), the fade with its sprite child and the vignette with its three ring bones,
// each effect with a multiplying and an adding material.
struct EffectRig {
  engine::GameObject* root = nullptr;
  engine::Camera* cam = nullptr;
  EffectCam* effectCam = nullptr;
  Fade* fade = nullptr;
  engine::GameObject* fadeObject = nullptr;
  engine::SpriteRenderer* sprite = nullptr;
  Vignette* vignette = nullptr;
  VignetteAnim* anim = nullptr;
  engine::SkinnedMeshRenderer* skin = nullptr;
  std::shared_ptr<engine::Material> fadeMulti, fadeAdd, vignetteMulti, vignetteAdd;

  static engine::GameObject* Child(const std::string& name, engine::GameObject* parent) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    return go;
  }
  static std::shared_ptr<engine::Material> Mat(const char* name) {
    auto m = std::make_shared<engine::Material>(engine::Shader::Register("Test/Gradient"));
    m->name = name;
    return m;
  }

  // Call while a scene is being built.
  void Build() {
    fadeMulti = Mat("FadeMulti");
    fadeAdd = Mat("FadeAdd");
    vignetteMulti = Mat("VignetteMulti");
    vignetteAdd = Mat("VignetteAdd");

    root = engine::GameObject::Create("EffectCam");
    cam = root->AddComponent<engine::Camera>();
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(5);
    cam->SetAspect(2);
    effectCam = root->AddComponent<EffectCam>();
    effectCam->cam = cam;

    engine::GameObject* fadeGo = Child("Fade", root);
    fade = fadeGo->AddComponent<Fade>();
    fadeObject = Child("FadeSprite", fadeGo);
    sprite = fadeObject->AddComponent<engine::SpriteRenderer>();
    sprite->SetSharedMaterial(fadeMulti);
    fade->fadeObject = fadeObject;
    fade->spriteRenderer = sprite;
    fade->multi = fadeMulti;
    fade->add = fadeAdd;

    engine::GameObject* vig = Child("Vignette", root);
    vig->AddComponent<engine::MeshFilter>();
    skin = vig->AddComponent<engine::SkinnedMeshRenderer>();
    skin->SetSharedMaterial(vignetteMulti);
    vignette = vig->AddComponent<Vignette>();
    anim = vig->AddComponent<VignetteAnim>();
    for (int i = 0; i < 3; ++i) {
      engine::GameObject* bone = Child("Radius" + std::to_string(i), vig);
      bone->transform()->SetLocalPosition({0.0f, 0.0f, static_cast<float>(i)});
      vignette->radii[i] = bone->transform();
    }
    vignette->effectCam = effectCam;
    vignette->anim = anim;
    vignette->multi = vignetteMulti;
    vignette->add = vignetteAdd;

    effectCam->fade = fade;
    effectCam->vignette = vignette;
  }

  engine::Color FadeColor() const {
    return sprite->sharedMaterial()->GetColor(Fade::GradientColor);
  }
};

}  // namespace game::testing
