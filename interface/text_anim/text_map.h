#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Typeset;
}  // namespace engine

namespace game {

class MapToSphere;

// Wraps a text once around a sphere: each letter's quad turned to the surface with its
// centre on it. Acts once, before its first frame; the text then stays wrapped.
class TextMap : public engine::Component {
 public:
  engine::Ref<engine::Typeset> typeset;
  engine::Ref<MapToSphere> sphereMap;

  void Start() override;
};

}  // namespace game
