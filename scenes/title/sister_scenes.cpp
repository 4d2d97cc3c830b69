/*
 * Builds two end scenes that differ only in backdrop colour. One shared function makes input,
 * cameras, sound and backdrop, then a DemoEnd object with two texts and a hidden restart branch.
 * References are set directly instead of by path, since the objects are at hand.
 */
#include "scenes/title/sister_scenes.h"

#include "engine/camera/camera.h"
#include "engine/math/color.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/typeset.h"
#include "framework/sound/theme_and_ambience.h"
#include "framework/story/restart_when_done.h"
#include "framework/story/vizireduv_demo_end.h"
#include "interface/text/xml_text.h"
#include "scenes/support/rigs.h"

namespace game {

using namespace engine;

namespace {

// Capturing by reference works because Add runs the setter before it returns.
Typeset* AddText(SceneNode& node, float points, const char* id) {
  Typeset* text = node.Add<Typeset>([&](Typeset& t) {
    t.SetFontSize(points);
    t.SetAlignment(TextAlignment::Center);
  });
  node.Add<XmlText>([&](XmlText& x) { x.ID = id; });
  return text;
}

void BuildSisterScene(Scene& scene, const Color& backdrop) {
  SceneBuilder b(scene);
  BuildInputService(b);
  BuildMainCamera(b, {0, 0, -10});
  BuildEffectCamera(b);
  b.Object("ThemeAndAmbience").Add<ThemeAndAmbience>();
  b.Object("Backdrop")
      .At({0, 0, 5})
      .Scaled({20, 12, 1})
      .Add<SpriteRenderer>([&](SpriteRenderer& s) { s.color = backdrop; });

  SceneNode end = b.Object("DemoEnd");
  auto* demo = end.Add<VizireduvDemoEnd>();
  SceneNode text1 = end.Child("Text1");
  demo->tmp1 = AddText(text1, 6, "End_Demo_Text1");
  SceneNode text2 = end.Child("Text2");
  demo->tmpA = AddText(text2, 6, "End_Demo_Text2");

  // Shown at the end of the texts; its own wait starts then.
  SceneNode restart = end.Child("Restart").Inactive();
  // SceneNode converts to its GameObject pointer, so the node can be assigned directly.
  demo->resText = restart;
  auto* again = restart.Add<RestartWhenDone>();
  // Hidden separately from its parent: activating Restart alone does not show this text, nor the
  // loading text below.
  SceneNode tap = restart.Child("TapToRestart").Inactive();
  AddText(tap, 5, "End_Restart");
  SceneNode loading = restart.Child("Loading").Inactive();
  AddText(loading, 5, "End_Loading");
  again->textRestart = tap;
  again->textLoading = loading;
}

}  // namespace

void BuildVornBrennaScene(Scene& scene) { BuildSisterScene(scene, Color(0.42f, 0.25f, 0.18f)); }
void BuildVarnIsoldeScene(Scene& scene) { BuildSisterScene(scene, Color(0.18f, 0.27f, 0.42f)); }

}  // namespace game
