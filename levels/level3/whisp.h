#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

// The glowing wisp at the top of the tower: four soft glows drifting about a point that
// bobs up and down; the final jar fades it in and draws it into the jar.
class Whisp : public engine::Component {
 public:
  static constexpr int kGlows = 4;
  static constexpr float kGlowScale = 21.07508f;

  engine::Ref<engine::Transform> upDown;  // bobbed up and down
  float offset = 0;
  std::array<engine::Ref<engine::SpriteRenderer>, kGlows> glows;
  std::array<engine::Ref<engine::Transform>, kGlows> transforms;
  std::array<float, kGlows> offsets{};
  float time = 0;
  engine::Color c;       // the first glow's colour at the start
  float visibility = 0;  // overall opacity

  void Start() override;
  void Update() override;

  void SetDepth(int depth);
};

}  // namespace game
