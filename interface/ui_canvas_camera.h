#pragma once

#include "framework/core/warn_once.h"

namespace engine {
class Canvas;
class Component;
}  // namespace engine

namespace game {

// Lets a full-screen item's own canvas draw through the effect camera, sorting by its own
// order. Without a canvas or an effect camera it changes nothing and warns once through
// `said`, naming the owner.
void DrawThroughEffectCamera(engine::Canvas* canvas, const engine::Component& owner,
                             WarnOnce& said);

}  // namespace game
