#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/animation_curve.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "framework/core/warn_once.h"

namespace engine {
class GameObject;
class Sprite;
class SpriteRenderer;
class Texture2D;
class Transform;
}  // namespace engine

namespace game {

// Dissolves one sprite into a cloud of specks: each speck takes the sprite's colour
// under it, then drifts outwards, spins, grows, shifts to the magic colour and fades,
// while the sprite itself vanishes. Everything is posed from animLerp (0..1) alone,
// every frame, so setting it back to 0 reassembles the sprite.
//
// The speck records are made when the component is enabled, from the speck objects
// active under specGroup and their positions at that moment.
class SpeckAnim : public engine::Component {
 public:
  // One speck object with its random drift, spin and speeds.
  class SpeckTrans {
   public:
    engine::Ref<engine::Transform> transform;
    engine::Ref<engine::SpriteRenderer> renderer;
    engine::Ref<engine::GameObject> gameObject;
    float spin = 0;                    // degrees over the whole dissolve, +-60..200
    engine::Color color;               // the sprite's colour under the speck
    engine::Quaternion startRot;       // random roll about forward
    engine::Vector3 startPos;          // world, when the component was enabled
    engine::Color magicColor;          // copied from the component
    engine::Vector3 dir;               // drift in the view plane, length 2
    engine::Vector3 sinDir;            // not used by this dissolve
    engine::AnimationCurve animCurve;  // not used by this dissolve
    float fadeSpeed = 1;               // 1..2, factor on the fade
    float magicSpeed = 1;              // 0.5..1.5, factor on the colour shift

    SpeckTrans(engine::SpriteRenderer* renderer, engine::Color magicColor);
    void Randomize();
    // animLerp moves and spins, magicLerp shifts the colour, sizeLerp is the scale,
    // fadeLerp fades (at 1 / fadeSpeed the speck is gone).
    void SetLerps(float animLerp, float magicLerp, float sizeLerp, float fadeLerp);
  };

  engine::Ref<engine::SpriteRenderer> sR;  // the sprite that dissolves
  engine::Color magicColor = engine::Color::white;
  float maxSize = 1;                         // speck scale at full progress
  float maxMagic = 1;                        // how far the shift to magicColor goes
  engine::Ref<engine::Transform> specGroup;  // parent of the speck objects
  float animLerp = 0;                        // progress 0..1
  bool playIt = false;                       // advance animLerp here (0.75 per second)
  bool reverse = false;                      // play backwards: the sprite reassembles

  // The sprite's pixel under a world point, or clear outside the sprite. The sprite is
  // taken to fill its texture about a centred pivot.
  engine::Color IntersectsSprite(const engine::Vector3& pos) const;

  const std::vector<SpeckTrans>& specks() const { return specks_; }

  void OnEnable() override;
  void Update() override;

 private:
  void Warn(const char* what);

  std::shared_ptr<engine::Sprite> sprite_;
  std::shared_ptr<engine::Texture2D> tex_;
  std::vector<SpeckTrans> specks_;
  WarnOnce warned_;
};

}  // namespace game
