/*
 * Makes the two parts that menu builders repeat: a named square sprite and a centred text whose
 * content is chosen by ID.
 */
#include "scenes/title/menu_parts.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "engine/text/font_asset.h"
#include "engine/text/typeset.h"
#include "interface/text/xml_text.h"

namespace game {

using namespace engine;

std::shared_ptr<Sprite> SquareSprite(const std::string& name, int size) {
  // Each call makes a new texture. The rect covers all of it: size 64 gives Rect(0, 0, 64, 64).
  auto texture = std::make_shared<Texture2D>(size, size, name);
  auto sprite =
      Sprite::Create(texture, Rect(0, 0, static_cast<float>(size), static_cast<float>(size)));
  sprite->name = name;
  return sprite;
}

SceneNode Caption(SceneNode parent, std::string name, const char* id, const char* layer,
                  const Vector3& at, float fontSize) {
  SceneNode node = parent.Child(std::move(name)).Layer(layer).At(at);
  node.Add<Typeset>([fontSize](Typeset& t) {
    t.SetFont(FontAsset::Default());
    t.SetFontSize(fontSize);
    t.SetAlignment(TextAlignment::Center);
  });
  // Only the ID is set here, not the wording.
  node.Add<XmlText>([id](XmlText& x) { x.ID = id; });
  return node;
}

}  // namespace game
