#pragma once

#include <string>
#include <vector>

#include "effects/paths/simple_path.h"
#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/typeset.h"
#include "engine/ui/rect_transform.h"
#include "interface/text/xml_text.h"
#include "interface/text_anim/chapter_text_anim.h"
#include "interface/text_anim/spline_text.h"

// Rigs of the animated texts as the scenes place them, shared by the tests and the
// benchmark (no test framework here).
namespace game::textanimrig {

// The chapter text: the text with its XmlText on the singleton's object, the arrow
// (collider 1 x 0.5 x 1 with its sprite) and the sliced blob as children, and a camera at
// z -10 looking at them. World font size 10: glyphs 0.5 by 1, centred on the object.
struct ChapterRig {
  engine::GameObject* root = nullptr;
  engine::Camera* cam = nullptr;
  engine::Typeset* text = nullptr;
  engine::BoxCollider* arrow = nullptr;
  engine::SpriteRenderer* arrowSprite = nullptr;
  engine::SpriteRenderer* blob = nullptr;
  ChapterTextAnim* anim = nullptr;

  // The arrow's centre in screen pixels.
  engine::Vector2 ArrowOnScreen() const {
    const engine::Vector3 p = cam->WorldToScreenPoint(arrow->transform()->position());
    return engine::Vector2(p.x, p.y);
  }
};

inline ChapterRig MakeChapterText() {
  ChapterRig rig;
  engine::GameObject* camObject = engine::GameObject::Create("Cam");
  camObject->transform()->SetPosition(engine::Vector3(0, 0, -10));
  rig.cam = camObject->AddComponent<engine::Camera>();

  rig.root = engine::GameObject::Create("Chapter");
  rig.root->SetActive(false);
  rig.text = rig.root->AddComponent<engine::Typeset>();
  rig.text->SetFontSize(10);
  rig.text->SetAlignment(engine::TextAlignment::Center);
  rig.text->SetEnabled(false);
  rig.root->AddComponent<XmlText>();
  engine::GameObject* arrowObject = engine::GameObject::Create("Arrow");
  arrowObject->transform()->SetParent(rig.root->transform(), false);
  rig.arrow = arrowObject->AddComponent<engine::BoxCollider>();
  rig.arrow->size = engine::Vector3(1, 0.5f, 1);
  rig.arrowSprite = arrowObject->AddComponent<engine::SpriteRenderer>();
  engine::GameObject* blobObject = engine::GameObject::Create("Blob");
  blobObject->transform()->SetParent(rig.root->transform(), false);
  rig.blob = blobObject->AddComponent<engine::SpriteRenderer>();
  rig.blob->SetDrawMode(engine::SpriteDrawMode::Sliced);
  rig.anim = rig.root->AddComponent<ChapterTextAnim>();
  rig.anim->arrowCollider = rig.arrow;
  rig.anim->cam = rig.cam;
  rig.anim->blob = rig.blob;
  rig.root->SetActive(true);
  return rig;
}

// A path of `joints` joints in a gentle wave along +x, one unit apart.
inline SimplePath* MakeWavePath(int joints) {
  engine::GameObject* go = engine::GameObject::Create("Rope");
  go->SetActive(false);
  auto* path = go->AddComponent<SimplePath>();
  for (int i = 0; i < joints; ++i) {
    engine::GameObject* joint = engine::GameObject::Create("Joint" + std::to_string(i));
    const float x = static_cast<float>(i);
    joint->transform()->SetPosition(engine::Vector3(x, 0.25f * static_cast<float>(i % 3), 0));
    path->joints.emplace_back(joint->transform());
  }
  go->SetActive(true);
  return path;
}

// A text laid along the path, covering 0.8 of it with soft fades at its fronts.
inline SplineText* MakeSplineText(SimplePath* path, const std::string& line) {
  engine::GameObject* go = engine::GameObject::Create("RopeText");
  go->SetActive(false);
  auto* t = go->AddComponent<engine::Typeset>();
  t->SetFontSize(10);
  t->SetAlignment(engine::TextAlignment::Center);
  t->SetEnableWordWrapping(false);
  t->rectTransform()->SetSizeDelta(engine::Vector2(4, 1));
  t->SetText(line);
  auto* st = go->AddComponent<SplineText>();
  st->typeset = t;
  st->spline = path;
  st->textRange = 0.8f;
  st->fadeRange = 0.2f;
  st->bVis = 0.7f;
  go->SetActive(true);
  return st;
}

}  // namespace game::textanimrig
