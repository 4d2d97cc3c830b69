/*
 * Builds the standard objects of a level scene and returns pointers to the components made, so
 * callers need not search for them. Most functions create one named object and its component.
 * BuildEffectCamera does more: it makes the materials, then the camera, then the fade and the
 * vignette, and wires them to each other directly instead of through path links.
 */
#include "scenes/support/rigs.h"

#include "engine/camera/camera.h"
#include "engine/render/image_effects.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/shader.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "framework/fade/effect_cam.h"
#include "framework/fade/fade.h"
#include "framework/fade/vignette.h"
#include "framework/fade/vignette_anim.h"
#include "framework/input/controll.h"

namespace game {

using namespace engine;

InputService BuildInputService(SceneBuilder& b) {
  InputService out;
  SceneNode node = b.Object("Controll");
  out.root = node;
  out.controll = node.Add<Controll>();
  return out;
}

Camera* BuildMainCamera(SceneBuilder& b, const Vector3& localPosition, GameObject* parent) {
  return b.Object("Main Camera", parent).Tag("MainCamera").At(localPosition).Add<Camera>();
}

CameraRig BuildCameraRig(SceneBuilder& b, std::vector<ZoomCam::RoomZoom> zooms, float zoomSpeed) {
  CameraRig out;
  SceneNode rig = b.Object("CamRig");
  out.root = rig;
  // The zoom list is moved into the component, so `zooms` must not be read after this call.
  out.zoom = rig.Add<ZoomCam>([&](ZoomCam& z) {
    z.speed = zoomSpeed;
    z.zooms = std::move(zooms);
  });
  // Parented to the rig, so the main camera follows whatever moves "CamRig".
  out.camera = BuildMainCamera(b, {0, 0, -10}, rig);
  return out;
}

EffectCamera BuildEffectCamera(SceneBuilder& b, const std::string& shaderName) {
  // Each call makes a separate Material on the same shader, so a colour set on one of the four
  // does not show on the others.
  auto material = [&](const char* name) {
    auto m = std::make_shared<Material>(Shader::Register(shaderName));
    m->name = name;
    return m;
  };
  EffectCamera out;
  out.fadeMulti = material("FadeMulti");
  out.fadeAdd = material("FadeAdd");
  out.vignetteMulti = material("VignetteMulti");
  out.vignetteAdd = material("VignetteAdd");

  SceneNode root = b.Object("EffectCam");
  out.root = root;
  // The orthographic size is half the view height, and the aspect widens it: 5 up and down, 5 * 2
  // = 10 to each side.
  out.cam = root.Add<Camera>([](Camera& c) {
    c.SetOrthographic(true);
    c.SetOrthographicSize(5);
    c.SetAspect(2);
  });
  out.effectCam = root.Add<EffectCam>([&](EffectCam& e) { e.cam = out.cam; });
  // The screen effects the debug canvas switches; their state is all there is of them.
  out.effectCam->fxaa = root.Add<AntiAliasing>();
  root.Add<NoiseAndGrain>();
  root.Add<Bloom>();

  SceneNode fadeNode = root.Child("Fade");
  out.fade = fadeNode.Add<Fade>();
  SceneNode sprite = fadeNode.Child("FadeSprite");
  out.fadeObject = sprite;
  out.sprite =
      sprite.Add<SpriteRenderer>([&](SpriteRenderer& s) { s.SetSharedMaterial(out.fadeMulti); });
  // The fade starts on the multiplying material, already set on the sprite, and holds both
  // materials along with the renderer that shows them.
  out.fade->fadeObject = out.fadeObject;
  out.fade->spriteRenderer = out.sprite;
  out.fade->multi = out.fadeMulti;
  out.fade->add = out.fadeAdd;

  SceneNode vig = root.Child("Vignette");
  vig.Add<MeshFilter>();
  out.skin = vig.Add<SkinnedMeshRenderer>(
      [&](SkinnedMeshRenderer& s) { s.SetSharedMaterial(out.vignetteMulti); });
  out.vignette = vig.Add<Vignette>();
  out.anim = vig.Add<VignetteAnim>();
  for (int i = 0; i < 3; ++i) {
    // Bone i starts i units along z: "Radius0" at 0, "Radius1" at 1, "Radius2" at 2. The index
    // also fixes its place in radii, so the loop bound has to match that array.
    SceneNode bone = vig.Child("Radius" + std::to_string(i)).At({0, 0, static_cast<float>(i)});
    out.vignette->radii[static_cast<std::size_t>(i)] = bone->transform();
  }
  out.vignette->effectCam = out.effectCam;
  out.vignette->anim = out.anim;
  out.vignette->multi = out.vignetteMulti;
  out.vignette->add = out.vignetteAdd;

  // Set last because both parts exist only now. The vignette and the effect camera point at each
  // other from here on.
  out.effectCam->fade = out.fade;
  out.effectCam->vignette = out.vignette;
  return out;
}

RoomShell BuildRoomShell(SceneBuilder& b) {
  RoomShell out;
  SceneNode node = b.Object("RoomManager");
  out.root = node;
  out.manager = node.Add<RoomManager>();
  return out;
}

}  // namespace game
