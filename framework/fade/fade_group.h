#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace engine {
class Image;
class MeshRenderer;
class SpriteRenderer;
class Transform;
class Typeset;
class TypesetUI;
}  // namespace engine

namespace game {

// A group of world and canvas renderers whose alpha fades together (full-screen items,
// the level-2 letter).
struct FadeGroup {
  engine::Ref<engine::Transform> fadeObject;  // not read by the code
  std::vector<engine::Ref<engine::SpriteRenderer>> spriteRenderers;
  std::vector<engine::Ref<engine::Image>> images;
  std::vector<engine::Ref<engine::Typeset>> textMeshes;  // rich texts in the world
  std::vector<engine::Ref<engine::TypesetUI>> uiTexts;   // rich texts on the canvas
  // Their material has a float "_Alpha".
  std::vector<engine::Ref<engine::MeshRenderer>> meshRenderers;

  // Alpha of every listed renderer = vis; red, green and blue stay. Empty entries are
  // skipped.
  void SetVisibility(float vis) const;
};

}  // namespace game
