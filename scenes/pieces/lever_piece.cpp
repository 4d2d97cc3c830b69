/*
 * Builds one lever, turned to its rest angle about z, with a unit box collider to be pressed on,
 * and copies the settings' range and spring-back speed into the RotateLever it returns.
 */
#include "scenes/pieces/lever_piece.h"

#include "engine/physics/box_collider.h"
#include "puzzles/rotate_lever.h"

namespace game {

using namespace engine;

RotateLever* BuildLeverPiece(SceneBuilder& b, const LeverPieceSettings& settings,
                             GameObject* parent) {
  SceneNode lever = b.Object(settings.name, parent)
                        .At(settings.localPosition)
                        .Rotated({0, 0, RotateLever::kRestAngle})
                        .Layer("CastOrder0");
  lever.Add<BoxCollider>([](BoxCollider& c) { c.size = {1, 1, 1}; });
  return lever.Add<RotateLever>([&](RotateLever& l) {
    l.min = settings.min;
    l.max = settings.max;
    l.multi = settings.multi;
  });
}

}  // namespace game
