#include "scenes/support/level_canvas.h"

#include <memory>
#include <string>

#include "effects/sparks/sparkler.h"
#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture2d.h"
#include "engine/text/font_asset.h"
#include "engine/text/typeset.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/fade/effect_cam.h"
#include "interface/back_button.h"
#include "interface/how_to.h"
#include "interface/inventory.h"
#include "interface/local_ui_anchor.h"
#include "interface/non_drawing_graphic.h"
#include "interface/settings.h"
#include "interface/text/xml_text.h"
#include "interface/ui_item_display.h"
#include "interface/volume_slider.h"
#include "scenes/title/how_to_pages.h"
#include "scenes/title/menu_parts.h"
#include "scenes/title/settings_menu.h"

namespace game {

using namespace engine;

namespace {

void Stretch(RectTransform& rt) {
  rt.SetAnchorMin({0, 0});
  rt.SetAnchorMax({1, 1});
  rt.SetSizeDelta({0, 0});
}

// The level's settings menu and how-to pages under their own camera.
void BuildLevelMenus(SceneBuilder& b, LevelCanvas& out) {
  SettingsMenu m = BuildSettingsMenu(b, false);
  out.settings = m.settings;
  // Behind the menu: a dark sheet over the whole view, transparent until opened.
  m.root.Child("Backdrop")
      .Layer("Menu")
      .At({0, 0, 30})
      .Scaled({40, 24, 1})
      .Add<SpriteRenderer>([](SpriteRenderer& sr) {
        sr.sprite = SquareSprite("Backdrop", 4);
        sr.color = Color(0, 0, 0, 0);
      });
  SCENE_LINK(b, out.settings, fade, "SettingsCam/Settings/Backdrop");

  // The how-to pages, in front of the backdrop.
  out.howTo = BuildHowToPages(b, m.rig, "SettingsCam", {0, 0.8f, 24});
}

}  // namespace

LevelCanvas BuildLevelCanvas(SceneBuilder& b, Camera* camera, EffectCam* effectCam,
                             bool withInventory) {
  LevelCanvas out;
  b.Object("EventSystem").Add<EventSystem>();

  SceneNode canvas = b.Object("Canvas");
  canvas.Add<RectTransform>();
  canvas.Add<Canvas>();
  canvas.Add<GraphicRaycaster>();
  out.canvas = canvas;

  // The full-screen item display first, so the back button (later in the hierarchy) is
  // in front of its dimming background.
  SceneNode display = canvas.Child("UIItemDisplay");
  display.Add<RectTransform>(Stretch);
  out.itemDisplay = display.Add<UIItemDisplay>();
  SceneNode bg = display.Child("Bg");
  bg.Add<RectTransform>(Stretch);
  auto bgMat = std::make_shared<Material>(Shader::Register("Horvik/Gradient"));
  bgMat->SetColor(UIItemDisplay::GradientColor, Color(0, 0, 0, 0));
  bg.Add<Image>([&](Image& img) {
    img.raycastTarget = false;  // taps beside the item must reach the display
    img.SetMaterial(bgMat);
  });
  SceneNode holder = display.Child("AnimObject");
  holder.Add<RectTransform>();
  holder.Child("Image").Add<Image>();
  holder.Child("Button").Add<NonDrawingGraphic>();
  SCENE_LINK(b, out.itemDisplay, animObject, "Canvas/UIItemDisplay/AnimObject");
  SCENE_LINK(b, out.itemDisplay, image, "Canvas/UIItemDisplay/AnimObject/Image");
  SCENE_LINK(b, out.itemDisplay, button, "Canvas/UIItemDisplay/AnimObject/Button");
  SCENE_LINK(b, out.itemDisplay, bg, "Canvas/UIItemDisplay/Bg");

  // The back arrow in the top left corner, 160 units square, 40 from the edges.
  SceneNode back = canvas.Child("BackButton");
  back.Add<RectTransform>([](RectTransform& rt) {
    rt.SetAnchorMin({0, 1});
    rt.SetAnchorMax({0, 1});
    rt.SetSizeDelta({160, 160});
    rt.SetAnchoredPosition({120, -120});
  });
  back.Add<Image>([](Image& img) { img.SetSprite(SquareSprite("BackArrow", 128)); });
  out.backButton = back.Add<BackButton>();
  SCENE_LINK(b, out.backButton, buttonImage, "Canvas/BackButton");

  if (withInventory) {
    // The row of carried things along the bottom right; the inventory lays them out.
    SceneNode row = canvas.Child("Inventory");
    row.Add<RectTransform>([](RectTransform& rt) {
      rt.SetAnchorMin({1, 0});
      rt.SetAnchorMax({1, 0});
      rt.SetAnchoredPosition({-140, 140});
    });
    out.inventory = row.Add<Inventory>();
    // Hidden until carried: the inventory shows an icon only once its thing is found.
    for (const char* name : {"Key", "Envelope", "Button"}) {
      SceneNode icon = row.Child(name).Inactive();
      icon.Add<RectTransform>([](RectTransform& rt) { rt.SetSizeDelta({120, 120}); });
      icon.Add<Image>([name](Image& img) { img.SetSprite(SquareSprite(name, 64)); });
    }
    SCENE_LINK(b, out.inventory, key, "Canvas/Inventory/Key");
    SCENE_LINK(b, out.inventory, envelope, "Canvas/Inventory/Envelope");
    SCENE_LINK(b, out.inventory, button, "Canvas/Inventory/Button");
  }

  // The inspection overlay rides on the main camera: items are shown 3 units in front of
  // it and leave upwards out of the view; the backdrop sits behind them.
  if (camera) {
    const std::string base = camera->gameObject()->name() + "/LocalUIAnchor/";
    std::string path = base;
    for (Transform* t = camera->transform()->parent(); t; t = t->parent()) {
      path = t->gameObject()->name() + "/" + path;
    }
    SceneNode overlay = b.Object("LocalUIAnchor", camera->gameObject());
    overlay.Child("Anchor").At({0, 0, 3});
    overlay.Child("OutAnchor").At({0, 9, 3});
    overlay.Child("FadeBG")
        .At({0, 0, 5})
        .Scaled({40, 40, 1})
        .Add<SpriteRenderer>([](SpriteRenderer& sr) {
          sr.sprite = SquareSprite("FadeBG", 4);
          sr.color = Color(0, 0, 0, 0);
        });
    out.anchor = overlay.Add<LocalUIAnchor>();
    SCENE_LINK(b, out.anchor, anchor, path + "Anchor");
    SCENE_LINK(b, out.anchor, outAnchor, path + "OutAnchor");
    SCENE_LINK(b, out.anchor, fadeBG, path + "FadeBG");
  }

  if (effectCam) {
    auto sparkMat = std::make_shared<Material>(Shader::Register("Horvik/Sparkle"));
    out.sparkler = b.Object("Sparkler", effectCam->gameObject()).Add<Sparkler>([&](Sparkler& s) {
      s.effectCam = effectCam;
      s.sparkleSprite = SquareSprite("Sparkle", 16);
      s.sparkleMat = sparkMat;
    });
  }
  BuildLevelMenus(b, out);
  return out;
}

}  // namespace game
