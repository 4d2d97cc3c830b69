#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "interface/text_anim/mesh_text.h"

namespace engine {
class Typeset;
}  // namespace engine

namespace game {

class Spline;

// Lays a text along a path (a rope, a trail of footprints) and fades its letters in and
// out along it by two fronts. Runs late in the frame, after the path's joints moved; the
// letters follow the path in frames in which it was rebuilt, the fades every frame.
class SplineText : public engine::Component {
 public:
  engine::Ref<engine::Typeset> typeset;
  engine::Ref<Spline> spline;
  MeshText meshText;
  float textRange = 1;   // share of the path the text covers, centred on it
  float ropeLength = 0;  // the path's length at start, world units
  float textOffset = 0;  // room left free at each end, world units
  float visiblity = 1;   // overall opacity, 0 to 1
  float fadeRange = 0;   // width of the fades, as a share of the path
  // The text shows up to about these shares of the path: 1 all of it, 0 nothing.
  float aVis = 1;
  float bVis = 1;
  // Characters from the start that another animation has taken; left alone here.
  int BlockedChars = 0;

  // Sets the text and takes its rest pose.
  void SetText(std::string_view text);

  void Start() override;
  void LateUpdate() override;
};

}  // namespace game
