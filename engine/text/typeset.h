#pragma once

#include <memory>
#include <vector>

#include "engine/text/typeset_base.h"

namespace engine {

class Material;
class MeshRenderer;

// A rich mesh text in the world: one font point is 0.1 world units. It draws through a
// MeshRenderer on its object (added with a MeshFilter when missing), whose materials
// follow the sub-meshes' fonts; a material instance taken through the renderer is kept
// until the text's fonts change.
class Typeset final : public TypesetBase {
 public:
  static constexpr float kUnitsPerPoint = 0.1f;

  Typeset() : TypesetBase(kUnitsPerPoint) {}
  Typeset(const Typeset& other);

  // Added when missing.
  MeshRenderer* renderer();

  void Awake() override;

 protected:
  void OnLayout() override;

 private:
  std::vector<std::shared_ptr<Material>> assigned_;
};

}  // namespace engine
