/*
 * Sets a stage that gives the debug canvas something to act on: scenery sprites, two blended
 * lights and the cameras. Objects are found again by name with FindPath, so the scenery and the
 * lights have to be built before the quick-select list and the blend switcher that refer to them.
 * The debug canvas follows, and gets one extra button that drives the switcher.
 */
#include "scenes/dev/dev_toggles_scene.h"

#include "devtools/blank_space.h"
#include "devtools/blend_mode_test_switch_blend_mode.h"
#include "devtools/qs_scene_list.h"
#include "engine/core/game_object.h"
#include "engine/render/image_effects.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "scenes/dev/debug_canvas.h"
#include "scenes/support/rigs.h"
#include "scenes/support/scene_builder.h"
#include "scenes/title/menu_parts.h"

namespace game {

using namespace engine;

void BuildDevTogglesScene(Scene& scene) {
  SceneBuilder b(scene);
  BuildMainCamera(b, {0, 0, -10});
  BuildEffectCamera(b);

  // The scenery, one sprite each; the mist's name ends in a blank, as in the levels.
  float x = -6;
  // x steps by 4 from -6, which puts the four sprites at -6, -2, 2 and 6.
  for (const char* name : {"HillsAndEdges", "HillsAndEdges02", "Mist ", "Rain"}) {
    b.Object(name).At({x, -2, 0}).Add<SpriteRenderer>([name](SpriteRenderer& s) {
      s.sprite = SquareSprite(name, 16);
    });
    x += 4;
  }
  // The developer's quick-select list of that scenery, and a placeholder that hides itself.
  QS_SceneList* lists = b.Object("QuickSelect").Add<QS_SceneList>();
  lists->lists.emplace_back("Scenery");
  for (const char* name : {"HillsAndEdges", "HillsAndEdges02", "Mist ", "Rain"}) {
    // The lookup needs the same string that named the object, including the blank at the end of
    // "Mist ".
    lists->lists.back().Add(b.FindPath(name));
  }
  b.Object("BlankSpace").Add<BlankSpace>();

  BlendModeEffect* first = nullptr;
  for (const char* name : {"BlendLight1", "BlendLight2"}) {
    // Index 10 is the digit that ends the name, so BlendLight1 goes to x = -2 and BlendLight2 to x
    // = 2.
    SceneNode light = b.Object(name).At({name[10] == '1' ? -2.0f : 2.0f, 2, 0});
    light.Add<SpriteRenderer>([name](SpriteRenderer& s) { s.sprite = SquareSprite(name, 16); });
    BlendModeEffect* effect = light.Add<BlendModeEffect>([](BlendModeEffect& e) {
      e.SetBlendMode(BlendMode::Screen, BlendModeEffect::kUnifiedGrab);
    });
    if (!first) first = effect;
  }
  BlendModeTest_SwitchBlendMode* switcher =
      b.FindPath("BlendLight1")->AddComponent<BlendModeTest_SwitchBlendMode>();
  switcher->effect = first;

  GameObject* canvas = BuildDebugCanvas(b);
  // One more row under the read-outs: the first light's render mode.
  SceneNode button = b.Object("BlendMode", canvas);
  button.Add<RectTransform>([](RectTransform& rt) {
    rt.SetAnchorMin({0.5f, 0.5f});
    rt.SetAnchorMax({0.5f, 0.5f});
    rt.SetSizeDelta({200, 80});
    // The canvas column is centred on x = 810, so this button stands 250 units to the left of it,
    // level with row 0.
    rt.SetAnchoredPosition({560, 300});
  });
  button.Add<Image>();
  button.Add<Button>([switcher](Button& bt) {
    Ref<BlendModeTest_SwitchBlendMode> target(switcher);
    bt.onClick.AddListener([target] {
      if (BlendModeTest_SwitchBlendMode* s = target.get()) s->Toggle();
    });
  });
  BuildFancyCam(b);
}

}  // namespace game
