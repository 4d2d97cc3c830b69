#pragma once

#include <array>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"

namespace engine {
class GameObject;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

// The generator's eighteen progress dots in two rows of nine, made from one template.
class ProgressDots : public engine::Component {
 public:
  static constexpr int dotCount = 18;

  std::shared_ptr<engine::Sprite> on;
  std::shared_ptr<engine::Sprite> off;
  engine::Ref<engine::GameObject> dotTemplate;  // one dot with its sprite renderer
  engine::Vector2 spread{1, 0.1f};
  float scale = 1;
  std::array<engine::Ref<engine::GameObject>, dotCount> dots{};
  std::array<engine::Ref<engine::SpriteRenderer>, dotCount> spriteRenderers{};
  bool active = true;

  void Start() override;
  void PosUpdate();
  void EnableDisable(bool active);
  // -1 darkens and deactivates them all; else the first `step` dots are lit.
  void ShowProgress(int step);
  // The dots are made before the first frame; showing progress earlier makes them then.
  void MakeDots();

 private:
  bool made_ = false;
};

}  // namespace game
