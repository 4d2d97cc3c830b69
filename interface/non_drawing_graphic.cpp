/*
 * Empties the mesh whenever it is asked to fill it.
 */
#include "interface/non_drawing_graphic.h"

#include "engine/ui/vertex_helper.h"

namespace game {

void NonDrawingGraphic::OnPopulateMesh(engine::VertexHelper& vh) { vh.Clear(); }

}  // namespace game
