#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "framework/core/warn_once.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class SpriteLOD;

// Shows the version of its sprite that the level rule picks for where it stands; when
// enabled, and whenever the tree animation places it.
class SpriteLODUpdate : public engine::Component {
 public:
  std::shared_ptr<SpriteLOD> lod;                      // empty: the sprite is left alone
  engine::Ref<engine::SpriteRenderer> spriteRenderer;  // empty: the one on this object

  // Assigns only when the picked sprite differs from the shown one.
  void UpdateSprite();
  void CheckSpriterRenderer();

  void OnEnable() override;

 private:
  WarnOnce saidNoRenderer_;
};

}  // namespace game
