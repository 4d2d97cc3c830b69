/*
 * Copies the sub-mesh arrays of a laid-out text into separate storage, while font and material
 * stay shared with the live entries and the mesh pointer stays null.
 */
#include "engine/text/text_info.h"

namespace engine {

std::vector<MeshInfo> TextInfo::CopyMeshInfoVertexData() const {
  std::vector<MeshInfo> copy(meshInfo.size());
  for (std::size_t i = 0; i < meshInfo.size(); ++i) {
    copy[i].font = meshInfo[i].font;
    copy[i].material = meshInfo[i].material;
    copy[i].vertexCount = meshInfo[i].vertexCount;
    copy[i].vertices = meshInfo[i].vertices;
    copy[i].uvs0 = meshInfo[i].uvs0;
    copy[i].colors32 = meshInfo[i].colors32;
    copy[i].triangles = meshInfo[i].triangles;
  }
  return copy;
}

}  // namespace engine
