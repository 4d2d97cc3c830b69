/*
 * Pushes the hub's settings to global shader properties and answers which sprite level suits a
 * position. Settings reach the shaders only through SetShaders, which runs on enabling and after a
 * new look, so code that changes a field directly must call it too. Cloud time and the ground
 * light are the exceptions: LateUpdate feeds them as frames pass.
 */
#include "effects/lod/hub_art_controll.h"

#include "effects/lod/sprite_lod.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/platform/application.h"
#include "engine/render/material.h"
#include "framework/input/developer_keys.h"
#include "levels/level2/clock_shop_opening.h"

namespace game {

using engine::Shader;
using engine::Vector3;
using engine::Vector4;

// Height is ignored, and the limits 50 and 150 both belong to level 0: (30, 90, 40) is exactly 50
// out and gets 0.
int HubArtControll::GetLODLevel(const Vector3& pos) {
  const float d = Vector3(pos.x, 0, pos.z).magnitude();
  if (d > lowerMax) return 2;
  if (d > normalMax) return 1;
  if (d < frontBlurMax) return 1;
  return 0;
}

void HubArtControll::SetShaders() {
  // Switched-off fog still writes distances, since a global keeps its last value and the old fog
  // would stay.
  Shader::SetGlobalVector(
      Distances, fogActive ? Vector4(nearFogMax, nearFogMin, farFogMin, farFogMax) : noEffect);
  Shader::SetGlobalColor(FogColor, fogColor);
  Shader::SetGlobalFloat(CloudSpeed, cloudSpeed);
  Shader::SetGlobalFloat(CloudIntensity, cloudsActive ? cloudIntensity : 0.0f);
  Shader::SetGlobalFloat(SpriteWhiteMaskPower, engine::Mathf::Max(1.0f, whiteMaskPower));
  Shader::SetGlobalFloat(SpriteWhiteMaskMagnitude, whiteMaskMagnitude);
  Shader::SetGlobalFloat(MistSpeed, mistSpeed);
  Shader::SetGlobalColor(MistColor, whiteMist ? engine::Color::white : mistColor);
  Shader::SetGlobalFloat(WatercolorIntensity, watercolorActive ? watercolorIntensity : 0.0f);
  Shader::SetGlobalColor(SkyTop, skyTopColor);
  Shader::SetGlobalColor(SkyBottom, skyBottomColor);
  Shader::SetGlobalFloat(SkyGradientSize, gradientSize);
  Shader::SetGlobalFloat(SkyGradientOffset, gradientOffset);
  if (!materials.empty()) {
    if (hillTextures.empty() || !hillTextures.front()) {
      saidNoHillTexture_.Warn("HubArtControll on {0}: no hill texture; the hills keep theirs",
                              gameObject()->name());
    } else {
      for (const auto& material : materials) {
        if (material) material->SetTexture(HillColor, hillTextures.front());
      }
    }
  }
  if (engine::GameObject* group = splooshes.get()) group->SetActive(sploochesActive);
  Shader::SetGlobalVector(WorldCenter, Vector4(0, 0, 0, 0));
}

HubLook HubArtControll::GetHubLook() const {
  return {nearFogMin, skyTopColor, fogColor, mistColor};
}

// Overwrites the settings themselves, so a caller that wants the former look back must take it
// with GetHubLook first.
void HubArtControll::SetHubLook(const HubLook& look) {
  nearFogMin = look.nearFogMin;
  skyTopColor = look.skyTopColor;
  fogColor = look.fogColor;
  mistColor = look.mistColor;
  SetShaders();
}

void HubArtControll::OnEnable() {
  SpriteLOD::LODControll = this;
  SetShaders();
}

void HubArtControll::LateUpdate() {
  if (engine::Application::isEditor() &&
      engine::Input::GetKeyDown(DeveloperKeys::Of(DevKey::SwitchHubMist))) {
    whiteMist = !whiteMist;
    SetShaders();
  }
  // Added up frame by frame, so a new cloudSpeed changes the pace without making the clouds jump.
  cloudTime += engine::Time::deltaTime() * cloudSpeed;
  // The cosine and sine go round once per 78.5 or so units of cloud time (2 pi / 0.08).
  Shader::SetGlobalVector(CloudTime, Vector4(cloudTime, engine::Mathf::Cos(-0.08f * cloudTime),
                                             engine::Mathf::Sin(-0.08f * cloudTime), 0));
  if (const engine::Transform* cam = swipeCam.get()) {
    // Looking within about 41 degrees of -x, the ground is lit only while the clock
    // shop is open. The view is taken in the art control's frame, so a hub whose ring
    // turns under a camera that stays reads it as a turning camera would.
    const Vector3 forward = transform()->InverseTransformDirection(cam->forward());
    // Outside that cone the light is on whatever the shop does.
    const bool on = Vector3::Dot(forward, Vector3(-1, 0, 0)) < 0.75f || ClockShopOpening::IsOpen;
    if (on != lightsActive) {
      lightsActive = on;
      Shader::SetGlobalFloat(GroundLightFactor, on ? 1.0f : 0.0f);
    }
  }
}

}  // namespace game
