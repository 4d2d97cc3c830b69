#pragma once

#include "engine/text/typeset_base.h"

namespace engine {

// A rich mesh text on a canvas: one font point is one canvas unit, laid out in its
// RectTransform's rect.
class TypesetUI final : public TypesetBase {
 public:
  TypesetUI() : TypesetBase(1.0f) {}
  TypesetUI(const TypesetUI& other) = default;
};

}  // namespace engine
