#pragma once

#include <string>

#include "engine/math/vector3.h"
#include "scenes/support/scene_builder.h"

namespace engine {
class GameObject;
}

namespace game {

class DragHorizontal;

// A lid slid sideways between two world x limits: its box collider on a cast layer,
// pressed through the input service and the main camera. `inBuildings` makes it a
// building's slide (the longer tap wiggle).
struct SlidePieceSettings {
  std::string name = "Slide";
  engine::Vector3 localPosition{};
  float min = -2;  // world x
  float max = 2;
  std::string eventAurixStart = "mc_magnet_drag_start";
  std::string eventAUrixStop = "mc_magnet_drag_stop";
  bool inBuildings = false;
};
DragHorizontal* BuildSlidePiece(SceneBuilder& b, const SlidePieceSettings& settings,
                                engine::GameObject* parent = nullptr);

}  // namespace game
