/*
 * Builds a hidden canvas of developer controls in one column, the keys object that sits outside
 * it, and a free camera. Each button is a child object holding an image, a toggle component and a
 * Button whose click calls a method on that toggle. Place turns a row number into a position, from
 * row 0 for the first button to row 8 for the wind read-out. The canvas is switched off last and
 * returned, so a caller can still hang more children on it.
 */
#include "scenes/dev/debug_canvas.h"

#include <functional>

#include "devtools/debug_canvas_toggle.h"
#include "devtools/fancy_cam.h"
#include "devtools/force_debug.h"
#include "devtools/frame_counter.h"
#include "devtools/restart_level.h"
#include "devtools/toggle_blend_lights.h"
#include "devtools/toggle_fog.h"
#include "devtools/toggle_fxaa.h"
#include "devtools/toggle_image_effects.h"
#include "devtools/toggle_vignette.h"
#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scenes/support/scene_builder.h"

namespace game {

using namespace engine;

namespace {

// A column down the right edge: button i at (1770, 840 - 100 i) in screen pixels on a
// 1920 x 1080 screen, 200 x 80 each.
constexpr float kColumnX = 810, kTopY = 300, kRowStep = 100;

// Both anchors sit at the parent's centre, so the position is an offset from there: row 3 gives y
// = 300 - 300 = 0, level with the centre. Row 8 gives -500, so a control 80 high ends exactly at
// the lower edge of a 1080-high screen.
void Place(RectTransform& rt, int row, Vector2 size) {
  rt.SetAnchorMin({0.5f, 0.5f});
  rt.SetAnchorMax({0.5f, 0.5f});
  rt.SetSizeDelta(size);
  rt.SetAnchoredPosition({kColumnX, kTopY - kRowStep * static_cast<float>(row)});
}

// A button named `name` whose click runs `call` on the toggle component T beside it.
template <typename T>
T* ToggleButton(SceneNode& canvas, const char* name, int row, void (T::*call)(),
                const std::function<void(T&)>& setup = nullptr) {
  SceneNode node = canvas.Child(name);
  node.Add<RectTransform>([row](RectTransform& rt) { Place(rt, row, {200, 80}); });
  Image* image = node.Add<Image>();
  // The image is made first because the toggle is given a pointer to it. The setup call comes
  // after that and can set further fields, as the three ToggleFog buttons do with their type.
  T* toggle = node.Add<T>([&](T& t) {
    t.image = image;
    if (setup) setup(t);
  });
  node.Add<Button>([toggle, call](Button& button) {
    // The listener keeps a Ref and checks it on each click, so a click with no toggle behind it
    // does nothing.
    Ref<T> target(toggle);
    button.onClick.AddListener([target, call] {
      if (T* t = target.get()) (t->*call)();
    });
  });
  return toggle;
}

}  // namespace

GameObject* BuildDebugCanvas(SceneBuilder& b) {
  if (!FindObjectOfType<EventSystem>()) b.Object("DevEventSystem").Add<EventSystem>();

  SceneNode canvas = b.Object("DebugCanvas");
  canvas.Add<RectTransform>();
  canvas.Add<Canvas>([](Canvas& c) { c.SetSortingOrder(100); });  // in front of the game's
  canvas.Add<GraphicRaycaster>();

  ToggleButton<ToggleFXAA>(canvas, "FXAA", 0, &ToggleFXAA::ToggleEffect);
  ToggleButton<ToggleImageEffects>(canvas, "ImageEffects", 1, &ToggleImageEffects::ToggleEffects);
  ToggleButton<ToggleVignette>(canvas, "Vignette", 2, &ToggleVignette::ToggleV);
  ToggleButton<ToggleBlendLights>(canvas, "BlendLights", 3, &ToggleBlendLights::ToggleLights);
  ToggleButton<ToggleFog>(canvas, "Hills", 4, &ToggleFog::ToggleFogObject,
                          [](ToggleFog& f) { f.type = ToggleFog::ToggleType::Hills; });
  ToggleButton<ToggleFog>(canvas, "Mist", 5, &ToggleFog::ToggleFogObject,
                          [](ToggleFog& f) { f.type = ToggleFog::ToggleType::Mist; });
  ToggleButton<ToggleFog>(canvas, "Rain", 6, &ToggleFog::ToggleFogObject,
                          [](ToggleFog& f) { f.type = ToggleFog::ToggleType::Rain; });

  SceneNode fps = canvas.Child("FPS");
  fps.Add<RectTransform>([](RectTransform& rt) { Place(rt, 7, {200, 60}); });
  fps.Add<Text>([](Text& t) { t.SetText("00"); });
  fps.Add<FrameCounter>();

  SceneNode wind = canvas.Child("Wind");
  wind.Add<RectTransform>([](RectTransform& rt) { Place(rt, 8, {200, 80}); });
  wind.Add<Text>();
  wind.Add<ForceDebug>();

  SceneNode keys = b.Object("DevKeys");
  keys.Add<DebugCanvasToggle>([&](DebugCanvasToggle& t) { t.canvas = canvas.get(); });
  keys.Add<RestartLevel>();

  canvas->SetActive(false);
  return canvas.get();
}

void BuildFancyCam(SceneBuilder& b) {
  if (FancyCam::Inst()) return;
  SceneNode node = b.Object("FancyCam");
  Camera* own = node.Add<Camera>();
  node.Add<FancyCam>([own](FancyCam& f) { f.cam = own; });
}

}  // namespace game
