/*
 * Gives a newly constructed text the default font; copies take their source's.
 */
#include "engine/text/text_mesh.h"

#include "engine/text/font.h"

namespace engine {

TextMesh::TextMesh() : font(Font::GetDefault()) {}

}  // namespace engine
