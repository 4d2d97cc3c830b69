/*
 * Builds the chapter text as one object under the camera, with an arrow and a backdrop as
 * children, and a ChapterTextAnim on the root to drive them. The children are made before the
 * animation, which is then linked to them by scene path rather than by pointer.
 */
#include "scenes/pieces/chapter_text.h"

#include <memory>
#include <string>

#include "engine/camera/camera.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture2d.h"
#include "engine/text/typeset.h"
#include "engine/ui/rect_transform.h"
#include "interface/text/xml_text.h"
#include "interface/text_anim/chapter_text_anim.h"

namespace game {

using namespace engine;

namespace {

std::shared_ptr<Sprite> PlainSprite(const char* name, int size) {
  auto texture = std::make_shared<Texture2D>(size, size, name);
  return Sprite::Create(texture, Rect(0, 0, static_cast<float>(size), static_cast<float>(size)));
}

// The path of an object from the scene's roots, for links to what lies under it.
std::string PathOf(const GameObject* go) {
  // Walks up the parents and puts each name in front, so under a root named "Cam" the text's path
  // becomes "Cam/ChapterText".
  std::string path = go->name();
  for (const Transform* t = go->transform()->parent(); t; t = t->parent())
    path = t->gameObject()->name() + "/" + path;
  return path;
}

}  // namespace

ChapterTextAnim* BuildChapterText(SceneBuilder& b, Camera* camera) {
  // Without a camera no parent is passed, and the path built below then starts at "ChapterText"
  // itself.
  GameObject* parent = camera ? camera->gameObject() : nullptr;
  // Font size 4: glyphs 0.2 by 0.4 units, lines wrapped at 10 units (about 50 letters),
  // all within the view six units out.
  SceneNode root = b.Object("ChapterText", parent).At({0, 0.5f, 6});
  root.Add<Typeset>([](Typeset& t) {
    t.SetFontSize(4);
    t.SetAlignment(TextAlignment::Center);
    t.SetEnableWordWrapping(true);
    t.rectTransform()->SetSizeDelta(Vector2(10, 3));
    t.SetEnabled(false);
  });
  root.Add<XmlText>();
  SceneNode arrow = root.Child("Arrow");
  arrow.Add<BoxCollider>([](BoxCollider& c) { c.size = Vector3(1, 0.5f, 1); });
  arrow.Add<SpriteRenderer>([](SpriteRenderer& s) { s.sprite = PlainSprite("ChapterArrow", 32); });
  SceneNode blob = root.Child("Blob").At({0, 0, 0.5f});
  blob.Add<SpriteRenderer>([](SpriteRenderer& s) {
    s.sprite = PlainSprite("ChapterBlob", 64);
    // Sliced drawing lets the backdrop be resized without stretching its borders.
    s.SetDrawMode(SpriteDrawMode::Sliced);
  });
  ChapterTextAnim* anim = root.Add<ChapterTextAnim>([&](ChapterTextAnim& a) { a.cam = camera; });
  const std::string path = PathOf(root);
  // These paths must match the child names given above; renaming "Arrow" or "Blob" means changing
  // the link too.
  SCENE_LINK(b, anim, arrowCollider, path + "/Arrow");
  SCENE_LINK(b, anim, blob, path + "/Blob");
  return anim;
}

}  // namespace game
