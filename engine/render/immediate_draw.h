#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector3.h"

namespace engine {

class Camera;

struct DrawnLine {
  Vector3 from;
  Vector3 to;
  Color color;
  Ref<Camera> camera;  // the camera it was drawn after; empty outside the cameras' calls
};

// The immediate-mode line sink that debug drawing draws into after a camera renders.
// Headless, the lines are recorded for the frame they were drawn in (cleared when the
// next frame starts) so tests can read what would be on screen, and through which camera.
class ImmediateLines {
 public:
  // Set by the render phase around one camera's after-render calls; null after them.
  static void SetRenderedCamera(Camera* camera);

  // Between Begin and End, every two vertices make a line in the colour set last.
  static void Begin();
  static void SetColor(const Color& color);
  static void Vertex(const Vector3& point);
  static void End();
  static void Line(const Vector3& from, const Vector3& to, const Color& color);
  static const std::vector<DrawnLine>& lines();
};

struct GuiLabel {
  Rect rect;  // screen pixels, y down
  std::string text;
  Color color;
  int fontSize = 0;  // 0: the skin's size
};

// The immediate-mode GUI's label sink: labels recorded for the frame they were drawn in.
class GuiLabels {
 public:
  // The colour of the labels drawn from now on (white at the start of each frame).
  static void SetColor(const Color& color);
  static Color color();
  static void Label(const Rect& rect, std::string_view text, int fontSize = 0);
  static const std::vector<GuiLabel>& labels();
};

}  // namespace engine
