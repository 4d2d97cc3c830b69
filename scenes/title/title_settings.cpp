
/*
 * Adds the title's gear and language bubble to the settings menu that BuildSettingsMenu creates,
 * then links both to its Settings component by path. The menu has to be built first: its root is
 * the parent of both objects, and its settings pointer takes the offsets, the gear sprite and the
 * links.
 */
#include "engine/core/game_object.h"
#include "engine/math/color.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/font_asset.h"
#include "engine/text/typeset.h"
#include "interface/settings.h"
#include "interface/volume_slider.h"
#include "scenes/title/settings_menu.h"
#include "scenes/title/title_screen_pieces.h"

namespace game::title {

using namespace engine;

void BuildTitleSettings(SceneBuilder& b) {
  SettingsMenu m = BuildSettingsMenu(b, true);
  Settings* settings = m.settings;
  settings->gearOffset = 1;
  settings->speechBubbleOffset = 2;
  settings->gearSprites.push_back(SquareSprite("Gear", 100));

  // The gear shows through its alpha, starting clear; the bubble names the language.
  SceneNode gear = m.root.Child("Gear").Layer("Menu");
  gear.Add<SpriteRenderer>([](SpriteRenderer& sr) {
    sr.sprite = SquareSprite("Gear", 100);
    sr.color = Color(1, 1, 1, 0);
  });
  gear.Add<BoxCollider>([](BoxCollider& c) { c.size = {1, 1, 0.2f}; });
  SceneNode bubble = m.root.Child("SpeechBubble").Layer("Menu");
  bubble.Add<SpriteRenderer>(
      [](SpriteRenderer& sr) { sr.sprite = SquareSprite("SpeechBubble", 100); });
  bubble.Add<BoxCollider>([](BoxCollider& c) { c.size = {2, 1, 0.2f}; });
  bubble.Child("Text").Layer("Menu").Add<Typeset>([](Typeset& t) {
    t.SetFont(FontAsset::Default());
    t.SetFontSize(3);
    t.SetAlignment(TextAlignment::Center);
  });

  // The paths repeat the names given to Child above, so renaming the gear or the bubble means
  // changing its string here as well.
  SCENE_LINK(b, settings, gear, "SettingsCam/Settings/Gear");
  SCENE_LINK(b, settings, speechBubble, "SettingsCam/Settings/SpeechBubble");
}

}  // namespace game::title
