/*
 * Sets up a main camera, a palette object that carries its own canvas for the ShowCOLORs
 * component, and a separate object for DrawExample; neither component is given any settings here.
 */
#include "scenes/dev/dev_tools_scene.h"

#include "devtools/draw_example.h"
#include "devtools/show_colors.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "scenes/support/rigs.h"
#include "scenes/support/scene_builder.h"

namespace game {

void BuildDevToolsScene(engine::Scene& scene) {
  SceneBuilder b(scene);
  BuildMainCamera(b, {0, 0, -10});

  SceneNode palette = b.Object("Palette");
  palette.Add<engine::RectTransform>();
  palette.Add<engine::Canvas>();
  palette.Add<DisplayCOLOR::ShowCOLORs>();

  b.Object("DrawExample").Add<DrawExample>();
}

}  // namespace game
