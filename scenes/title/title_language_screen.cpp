#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/font_asset.h"
#include "engine/text/typeset.h"
#include "engine/ui/rect_transform.h"
#include "interface/language_screen.h"
#include "scenes/title/title_screen_pieces.h"

namespace game::title {

using namespace engine;

void BuildTitleLanguageScreen(SceneBuilder& b) {
  // The grid is built beside the picture's place, in the plane of the buttons; a cell is
  // 2 by 1 units, so five in a row stay in the main camera's view.
  SceneNode group = b.Object("Languages").Layer("Default");
  SceneNode dummy = group.Child("Language").Layer("Default");
  dummy.Add<RectTransform>([](RectTransform& r) { r.SetSizeDelta({2, 1}); });
  dummy.Add<Typeset>([](Typeset& t) {
    t.SetFont(FontAsset::Default());
    t.SetFontSize(4);
    t.SetFontSizeMax(4);
    t.SetAlignment(TextAlignment::Center);
  });
  dummy.Add<BoxCollider>([](BoxCollider& c) { c.size = {1.9f, 0.9f, 0.2f}; });
  dummy.Child("Glow").Layer("Default").At({0, 0, 0.1f}).Add<SpriteRenderer>([](SpriteRenderer& sr) {
    sr.sprite = SquareSprite("LanguageGlow", 64);
  });

  auto* screen = b.Object("LanguageScreen").Add<LanguageScreen>([](LanguageScreen& l) {
    l.defaultFont = FontAsset::Default();
    l.chineseFont = FontAsset::Find("Chinese");
    l.japaneseFont = FontAsset::Find("Japanese");
    l.koreanFont = FontAsset::Find("Korean");
  });
  SCENE_LINK(b, screen, group, "Languages");
  SCENE_LINK(b, screen, languageButtonDummy, "Languages/Language");
  SCENE_LINK(b, screen, cam, "Main Camera");
}

}  // namespace game::title
