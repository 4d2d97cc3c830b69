/*
 * Builds the how-to-play pages as a tree of menu objects and hands their parts to one HowTo
 * component. The objects come first and links by path follow. The caller's SceneBuilder fills
 * those links only when it finishes, so the returned component has empty references until then.
 * Page1 to Page4 start hidden, while the group and its frame stay active, and each picture starts
 * with zero alpha.
 */
#include "scenes/title/how_to_pages.h"

#include <memory>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/math/color.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture2d.h"
#include "engine/text/font_asset.h"
#include "engine/text/typeset.h"
#include "interface/how_to.h"
#include "interface/text/xml_text.h"
#include "scenes/title/menu_parts.h"

namespace game {

using namespace engine;

namespace {

// Pictures fade in, so they start transparent.
SceneNode Picture(SceneNode parent, std::string name, const Vector3& at, const char* sprite) {
  SceneNode node = parent.Child(std::move(name)).Layer("Menu").At(at);
  node.Add<SpriteRenderer>([sprite](SpriteRenderer& sr) {
    sr.sprite = SquareSprite(sprite, 64);
    sr.color = Color(1, 1, 1, 0);
  });
  return node;
}

// A page whose text the pages choose by device kind.
void DeviceText(SceneNode page) {
  // Sets only the font; size, alignment and the text ID are left alone here, unlike in Caption.
  page.Add<Typeset>([](Typeset& t) { t.SetFont(FontAsset::Default()); });
  page.Add<XmlText>();
}

}  // namespace

HowTo* BuildHowToPages(SceneBuilder& b, SceneNode parent, const std::string& parentPath,
                       const Vector3& at) {
  SceneNode pages = parent.Child("HowTo").Layer("Menu").At(at);
  auto* h = pages.Add<HowTo>([](HowTo& how) {
    for (const char* name :
         {"Device_Desktop", "Device_LargeHandheld", "Device_SmallHandheld", "Device_Console"})
      how.sprites.push_back(SquareSprite(name, 64));
  });
  Picture(pages, "Frame", {0, 0, 1}, "HowToFrame");
  // Links find hidden objects too, so a page can be inactive before its parts are linked.
  SceneNode page1 = pages.Child("Page1").Layer("Menu").Inactive();
  Picture(page1, "Left", {-3, 0.5f, 0}, "Device");
  Picture(page1, "Plus", {0, 0.5f, 0}, "Plus");
  Picture(page1, "Right", {3, 0.5f, 0}, "Device");
  Caption(page1, "Text", "Settings_HowToPlay_Text_A", "Menu", {0, -2.5f, 0}, 4);
  SceneNode page2 = pages.Child("Page2").Layer("Menu").Inactive();
  DeviceText(page2);
  Picture(page2, "TapHint", {0, -2.5f, 0}, "TapHint");
  Picture(page2, "ClickHint", {0, -2.5f, 0}, "ClickHint");
  SceneNode page3 = pages.Child("Page3").Layer("Menu").Inactive();
  Caption(page3, "Text", "Settings_HowToPlay_Text_B", "Menu", {}, 4);
  SceneNode page4 = pages.Child("Page4").Layer("Menu").Inactive();
  DeviceText(page4);
  // Caption returns its node, so the collider lands on the text object itself.
  Caption(page4, "Link", "Settings_HowToPlay_Link", "Menu", {0, -3, 0}, 4).Add<BoxCollider>();

  // Paths run from the scene's roots, so parentPath has to name the same object as parent. With
  // "SettingsCam", howTo1 is looked up at "SettingsCam/HowTo/Page1".
  const std::string p = parentPath + "/HowTo/";
  SCENE_LINK(b, h, howTo1, p + "Page1");
  SCENE_LINK(b, h, left, p + "Page1/Left");
  SCENE_LINK(b, h, right, p + "Page1/Right");
  SCENE_LINK(b, h, plus, p + "Page1/Plus");
  SCENE_LINK(b, h, tmp1, p + "Page1/Text");
  // One path serves three links: each field's own type decides whether the object or one of its
  // components is stored.
  SCENE_LINK(b, h, howTo2, p + "Page2");
  SCENE_LINK(b, h, xmlText2, p + "Page2");
  SCENE_LINK(b, h, tmp2, p + "Page2");
  SCENE_LINK(b, h, fadeSprites, p + "Frame");
  SCENE_LINK(b, h, tapGroup, p + "Page2/TapHint");
  SCENE_LINK(b, h, clickGroup, p + "Page2/ClickHint");
  SCENE_LINK(b, h, howTo3, p + "Page3");
  SCENE_LINK(b, h, tmp3, p + "Page3/Text");
  SCENE_LINK(b, h, howTo4, p + "Page4");
  SCENE_LINK(b, h, xmlText4, p + "Page4");
  SCENE_LINK(b, h, tmp4, p + "Page4");
  SCENE_LINK(b, h, link, p + "Page4/Link");
  return h;
}

}  // namespace game
