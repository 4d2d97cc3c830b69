/*
 * Reads the slot's position from its transform on every call.
 */
#include "levels/level2/gem_pos.h"

#include "engine/core/transform.h"

namespace game {

engine::Vector3 GemPos::Pos() const { return transform()->position(); }

}  // namespace game
