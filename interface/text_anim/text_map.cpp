/*
 * Lays a flat text onto a sphere in one pass: the layout is rebuilt and copied, each character's
 * quad is moved as a rigid piece to the placement that MapThis returns for its centre, and the
 * changed vertices are then uploaded sub-mesh by sub-mesh.
 */
#include "interface/text_anim/text_map.h"

#include <cstddef>
#include <vector>

#include "effects/meshes/map_to_sphere.h"
#include "engine/core/debug.h"
#include "engine/render/mesh.h"
#include "engine/text/typeset.h"

namespace game {

using engine::Vector3;

void TextMap::Start() {
  engine::Typeset* text = typeset.get();
  MapToSphere* sphere = sphereMap.get();
  if (!text || !sphere) {
    engine::Debug::LogWarning("TextMap on '{0}': {1} missing; the text stays flat",
                              gameObject()->name(), text ? "sphere" : "text");
    return;
  }
  text->ForceMeshUpdate();
  engine::TextInfo& info = text->textInfo();
  const std::vector<engine::MeshInfo> rest = info.CopyMeshInfoVertexData();
  // Characters that draw nothing share their sub-mesh's first quad and map it again just
  // as its own character does, since every quad is mapped from the rest copy.
  for (int i = 0; i < info.characterCount; ++i) {
    const engine::CharacterInfo& ch = info.characterInfo[static_cast<std::size_t>(i)];
    const auto m = static_cast<std::size_t>(ch.materialReferenceIndex);
    const auto v = static_cast<std::size_t>(ch.vertexIndex);
    // A quad takes the four vertices v to v + 3: with 8 vertices v = 4 passes and v = 5 is
    // skipped.
    if (m >= rest.size() || v + 3 >= rest[m].vertices.size()) continue;
    const std::vector<Vector3>& r = rest[m].vertices;
    std::vector<Vector3>& live = info.meshInfo[m].vertices;
    // Corners 0 and 2 lie opposite each other, so their midpoint is the centre of the quad.
    const Vector3 c = (r[v] + r[v + 2]) * 0.5f;
    const Placement p = sphere->MapThis(engine::Vector2(c.x, c.y));
    // Subtracting c first makes the letter turn about its own centre instead of the text's origin.
    for (std::size_t k = 0; k < 4; ++k) live[v + k] = p.rot * (r[v + k] - c) + p.pos;
  }
  for (std::size_t m = 0; m < info.meshInfo.size(); ++m) {
    engine::MeshInfo& mi = info.meshInfo[m];
    if (!mi.mesh) continue;
    mi.mesh->SetVertices(mi.vertices);
    text->UpdateGeometry(mi.mesh, static_cast<int>(m));
  }
}

}  // namespace game
