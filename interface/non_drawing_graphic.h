#pragma once

#include "engine/ui/graphic.h"

namespace game {

// A canvas graphic that draws nothing and costs no geometry but is still hit by UI ray
// casts: an invisible tap catcher.
class NonDrawingGraphic : public engine::Graphic {
 public:
  void SetVerticesDirty() override {}
  void SetMaterialDirty() override {}

 protected:
  void OnPopulateMesh(engine::VertexHelper& vh) override;
};

}  // namespace game
