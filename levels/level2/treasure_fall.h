#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/animation_curve.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/shader.h"

namespace engine {
class GameObject;
class MeshRenderer;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

class LizardAnimFall;

// What comes out of the barrel: the clock brightens out of the barrel's dark as the
// bottom opens, and the lizard drops to the floor when the bottom lands. Both block
// input while they run; a room left in between shows their end on the next entry.
class TreasureFall : public engine::Component {
 public:
  engine::Ref<engine::Transform> lizard;
  engine::Ref<engine::SpriteRenderer> lizardSprite;
  engine::Vector2 lizardSort{0, 0};        // sorting order from x to y over the fall
  engine::Ref<engine::Transform> paper2D;  // its collider opens with the clock
  engine::Ref<engine::Transform> lizardGoal;
  engine::AnimationCurve lizardFallCurve;  // upward offset over the fall
  std::vector<engine::Ref<engine::SpriteRenderer>> clockRenderers;
  engine::Ref<engine::MeshRenderer> clockMR;
  bool lizardFallen = false;
  engine::Color tint{0.3f, 0.3f, 0.3f, 1};  // the dark of things still in the barrel
  engine::Ref<LizardAnimFall> fallAnim;
  engine::Ref<engine::GameObject> minHand;  // carries ClockHandAnimationSound
  static constexpr int TintColor = engine::Shader::PropertyToID("_TintColor");

  void ClockFall();
  void LizardFall();
  void PlaceClockAtEndPos();

  bool clockShown() const { return clockShown_; }
  bool running() const { return clockFading_ || lizardDropping_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine ClockFade();
  engine::Routine LizardDrop();
  void SetClockColor(const engine::Color& c);
  void PlaceLizardAtEnd();

  bool clockFading_ = false;
  bool clockShown_ = false;
  bool lizardDropping_ = false;
  engine::Vector3 dropStart_{};
};

}  // namespace game
