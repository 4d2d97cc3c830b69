/*
 * Builds one object with a box collider and a horizontal drag control, whose limits and event
 * names are copied from the settings.
 */
#include "scenes/pieces/slide_piece.h"

#include "engine/physics/box_collider.h"
#include "puzzles/drag_horizontal.h"
#include "puzzles/drag_horizontal_in_buildings.h"

namespace game {

using namespace engine;

DragHorizontal* BuildSlidePiece(SceneBuilder& b, const SlidePieceSettings& settings,
                                GameObject* parent) {
  SceneNode slide = b.Object(settings.name, parent).At(settings.localPosition).Layer("CastOrder0");
  slide.Add<BoxCollider>([](BoxCollider& c) { c.size = {1, 1, 0.2f}; });
  // Typed on DragHorizontal so that one setter fills either control chosen below, and both get the
  // same limits and events.
  auto set = [&](DragHorizontal& d) {
    d.min = settings.min;
    d.max = settings.max;
    d.eventAurixStart = settings.eventAurixStart;
    d.eventAUrixStop = settings.eventAUrixStop;
  };
  if (settings.inBuildings) return slide.Add<DragHorizontalInBuildings>(set);
  return slide.Add<DragHorizontal>(set);
}

}  // namespace game
