/*
 * Connects a laid-out text to the renderer and mesh filter on its object. Awake adds whichever is
 * missing, and OnLayout, which the base also calls after material and geometry changes, hands over
 * the sub-mesh materials and the first sub-mesh's mesh.
 */
#include "engine/text/typeset.h"

#include "engine/core/game_object.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

Typeset::Typeset(const Typeset& other) : TypesetBase(other) {}

MeshRenderer* Typeset::renderer() {
  if (MeshRenderer* r = GetComponent<MeshRenderer>()) return r;
  return gameObject()->AddComponent<MeshRenderer>();
}

void Typeset::Awake() {
  TypesetBase::Awake();
  renderer();
  if (!GetComponent<MeshFilter>()) gameObject()->AddComponent<MeshFilter>();
}

void Typeset::OnLayout() {
  const TextInfo& info = textInfo();
  MeshRenderer* r = renderer();
  // Compared with the list last assigned here, not with the renderer's own, so a material instance
  // taken through the renderer survives layouts that change no material.
  bool same = assigned_.size() == info.meshInfo.size();
  for (std::size_t i = 0; same && i < assigned_.size(); ++i) {
    same = assigned_[i] == info.meshInfo[i].material;
  }
  if (!same) {
    assigned_.resize(info.meshInfo.size());
    for (std::size_t i = 0; i < assigned_.size(); ++i) assigned_[i] = info.meshInfo[i].material;
    r->SetSharedMaterials(assigned_);
  }
  MeshFilter* filter = GetComponent<MeshFilter>();
  if (filter && !info.meshInfo.empty() && filter->sharedMesh() != info.meshInfo[0].mesh) {
    filter->SetSharedMesh(info.meshInfo[0].mesh);
  }
}

}  // namespace engine
