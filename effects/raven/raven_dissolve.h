#pragma once

#include <map>
#include <memory>
#include <vector>

#include "effects/raven/raven_dissolve_mote.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/animation_curve.h"
#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/vector3.h"
#include "engine/render/shader.h"

namespace engine {
class GameObject;
class Material;
class Sprite;
class SpriteRenderer;
class Texture2D;
class Transform;
}  // namespace engine

namespace game {

class RavenSampleSprites;

// The raven's dissolve into the clock: samples the raven's sprites on a jittered grid
// into specks of their colours (SetUpSpecks), then flies the specks into the goal while
// the sprites fade (VanishIntoClock). VanishingAnim blocks all input while it runs.
class RavenSpecks : public engine::Component {
 public:
  // One sampled sprite of the raven, with its readable copy.
  struct SpriteInfo {
    engine::Ref<engine::SpriteRenderer> sR;
    std::shared_ptr<engine::Texture2D> texture;  // of the sample sprite
    float pixelsPerUnit = 100;
    float texWidth = 0;  // pixels
    float texHeight = 0;
    int sortingOrder = 0;  // at set-up
    int texMinX = 0, texMinY = 0, texMaxX = 0, texMaxY = 0;
    engine::Vector3 offset;    // pivot / texture size - 0.5
    engine::Matrix4x4 matrix;  // the renderer's world-to-local at set-up
    bool enabled = false;      // disabled sprites yield no specks

    SpriteInfo() = default;
    // sample: the readable copy of the renderer's sprite.
    SpriteInfo(engine::SpriteRenderer* renderer, const engine::Sprite& sample);
    void UpdateMatrix();
  };

  engine::Ref<engine::GameObject> raven;
  std::shared_ptr<RavenSampleSprites> sampleSprites;
  int gridPointCount = 40;                     // per row and column; 2 at the least
  float gridSize = 4;                          // world units, centred on this object
  std::shared_ptr<engine::Material> ravenMat;  // "_Ambient" and "_Brightening" colour the specks
  engine::Ref<engine::Transform> speckGroup;
  engine::Ref<engine::Transform> goal;
  engine::AnimationCurve moveCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  engine::AnimationCurve alphaCurve = engine::AnimationCurve::Linear(0, 1, 1, 0);
  engine::AnimationCurve sizeCurve = engine::AnimationCurve::Linear(0, 0.2f, 1, 1);
  engine::Ref<engine::SpriteRenderer> ravenShadow;
  std::vector<RavenSpeck> activeSpecs;
  std::vector<SpriteInfo> spriteInfos;

  static inline bool VanishingAnim = false;  // the dissolve runs; blocks input
  static inline std::map<std::shared_ptr<engine::Sprite>, std::shared_ptr<engine::Sprite>>
      spritePair;
  static constexpr int Ambient = engine::Shader::PropertyToID("_Ambient");
  static constexpr int Brightening = engine::Shader::PropertyToID("_Brightening");

  void SetUpSpecks();
  void VanishIntoClock();
  // Samples one sprite at a world point: true with its colour where an opaque pixel is.
  static bool IntersectsSprite(const SpriteInfo& sI, const engine::Vector3& pos,
                               engine::Color& color);

  void Awake() override;
  void OnDisable() override;

 private:
  engine::Routine Dissolve();
  void PairSprites();
  void CollectRenderers(const engine::GameObject* bird);

  bool dissolving_ = false;
  // spritePair's lists, held so that no other list takes their place in memory
  static inline std::shared_ptr<RavenSampleSprites> pairedFrom_;
  static inline std::size_t pairedCount_ = 0;
  // Specks made inactive as the component wakes, one for each grid point, so the set-up
  // only places them.
  std::vector<engine::Ref<engine::GameObject>> pool_;
  std::vector<engine::SpriteRenderer*> renderers_;  // the raven's, gathered at each set-up
  std::vector<engine::SpriteRenderer*> scratch_;
};

}  // namespace game
