#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/text/text_info.h"

namespace engine {
class Typeset;
}  // namespace engine

namespace game {

// Spins and bobs every letter of a text about its own centre and cycles its colour from
// red to cyan and back, on real time. Keeps its own rest copy of the layout.
class TextAnimation : public engine::Component {
 public:
  engine::Ref<engine::Typeset> typeset;
  std::vector<engine::MeshInfo> cachedMeshInfo;  // rest copy of every sub-mesh
  int characterCount = 0;
  std::vector<engine::CharacterInfo> charInfo;  // rest copy of the characters
  std::vector<int> vertIndex;
  std::vector<int> matIndex;

  // The text's own live layout data, or null.
  engine::TextInfo* textInfo() const;

  void Start() override;
  void Update() override;
};

}  // namespace game
