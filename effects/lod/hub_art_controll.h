#pragma once

#include <memory>
#include <vector>

#include "effects/lights/i_hub_look.h"
#include "effects/lod/i_controll_lods.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector4.h"
#include "engine/render/shader.h"
#include "framework/core/horvik_singleton.h"
#include "framework/core/warn_once.h"

namespace engine {
class GameObject;
class Material;
class Texture2D;
class Transform;
}  // namespace engine

namespace game {

// A hub's look: the shader globals its materials read (fog, sky, clouds, mist,
// watercolour, the sprites' white mask, the ground light) and the level rule by
// distance from the hub's centre. The hub's thunder reads and writes its look.
class HubArtControll : public HorvikSingleton<HubArtControll>,
                       public IControllLODs,
                       public IHubLook {
 public:
  // Fog distances, units from the camera.
  bool fogActive = true;
  float nearFogMax = 0;
  float nearFogMin = 0;
  float farFogMin = 0;
  float farFogMax = 0;
  engine::Color fogColor = engine::Color::white;

  engine::Color skyTopColor = engine::Color::white;
  engine::Color skyBottomColor = engine::Color::white;
  float gradientSize = 1;
  float gradientOffset = 0;

  engine::Color mistColor = engine::Color::white;
  float mistSpeed = 0;
  bool whiteMist = false;  // white instead of mistColor

  bool cloudsActive = true;
  float cloudSpeed = 0;  // cloud time per second
  float cloudIntensity = 0;

  bool watercolorActive = true;
  float watercolorIntensity = 0;

  float whiteMaskPower = 1;  // at least 1 reaches the shaders
  float whiteMaskMagnitude = 0;

  bool sploochesActive = false;
  engine::Ref<engine::GameObject> splooshes;  // switched with sploochesActive; may be empty

  std::vector<std::shared_ptr<engine::Material>> materials;      // the hill materials
  std::vector<std::shared_ptr<engine::Texture2D>> hillTextures;  // only the first is used

  // The hub camera, its forward read in this object's frame; empty: the ground light is
  // left alone.
  engine::Ref<engine::Transform> swipeCam;
  bool lightsActive = false;  // the ground lights are on

  // Horizontal distances from the centre of the level rule, units.
  static constexpr float frontBlurMax = 50;
  static constexpr float normalMax = 150;
  static constexpr float lowerMax = 280;

  // Fog distances that put every fog out of reach.
  static constexpr engine::Vector4 noEffect{0, 1, 100000, 1000001};
  static inline float cloudTime = 0;  // keeps running across scenes

  // Shader globals, by name once.
  static constexpr int GroundLightFactor = engine::Shader::PropertyToID("GroundLightFactor");
  static constexpr int Distances = engine::Shader::PropertyToID("Distances");
  static constexpr int FogColor = engine::Shader::PropertyToID("FogColor");
  static constexpr int CloudSpeed = engine::Shader::PropertyToID("CloudSpeed");
  static constexpr int CloudIntensity = engine::Shader::PropertyToID("CloudIntensity");
  static constexpr int SpriteWhiteMaskPower = engine::Shader::PropertyToID("SpriteWhiteMaskPower");
  static constexpr int SpriteWhiteMaskMagnitude =
      engine::Shader::PropertyToID("SpriteWhiteMaskMagnitude");
  static constexpr int MistSpeed = engine::Shader::PropertyToID("MistSpeed");
  static constexpr int MistColor = engine::Shader::PropertyToID("MistColor");
  static constexpr int WatercolorIntensity = engine::Shader::PropertyToID("WatercolorIntensity");
  static constexpr int SkyTop = engine::Shader::PropertyToID("SkyTop");
  static constexpr int SkyBottom = engine::Shader::PropertyToID("SkyBottom");
  static constexpr int SkyGradientSize = engine::Shader::PropertyToID("SkyGradientSize");
  static constexpr int SkyGradientOffset = engine::Shader::PropertyToID("SkyGradientOffset");
  static constexpr int HillColor = engine::Shader::PropertyToID("_HillColor");
  static constexpr int WorldCenter = engine::Shader::PropertyToID("WorldCenter");
  static constexpr int CloudTime = engine::Shader::PropertyToID("CloudTime");

  // Level 0 between 50 and 150 units out, 1 nearer and up to 280, 2 beyond.
  int GetLODLevel(const engine::Vector3& pos) override;
  void SetShaders();

  HubLook GetHubLook() const override;
  // Stores the near fog minimum and the sky-top, fog and mist colours, then SetShaders.
  void SetHubLook(const HubLook& look) override;

  // Becomes the level rule and applies its settings.
  void OnEnable() override;
  void LateUpdate() override;

 private:
  WarnOnce saidNoHillTexture_;
};

}  // namespace game
