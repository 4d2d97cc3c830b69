#pragma once

#include <memory>

#include "engine/core/component.h"

namespace engine {

class Mesh;

// Holds the mesh an object's mesh renderer draws. `sharedMesh` is the asset; `mesh()`
// gives this object a copy of its own on first access (or a new empty mesh when there
// is none), so edits never reach the shared asset.
class MeshFilter : public Component {
 public:
  MeshFilter() = default;
  // The copy shares the original's current mesh and copies it on its own first access.
  MeshFilter(const MeshFilter& other);

  const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh);
  std::shared_ptr<Mesh> mesh();
  // The given mesh becomes this object's own: no copy is made on access.
  void SetMesh(std::shared_ptr<Mesh> mesh);

 private:
  std::shared_ptr<Mesh> mesh_;
  bool owned_ = false;
};

}  // namespace engine
