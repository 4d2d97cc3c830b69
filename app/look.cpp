/*
 * Works out where the objects of the loaded scenes would appear on the screen, as a list that can
 * be printed or turned into JSON. LookAtScreen fills in the frame and the screen size, then has a
 * Looker walk each scene's tree. For an object that shows something, Looker turns its rect or
 * world box into pixels, through a camera unless it is on an overlay, clips that to the screen and
 * files it with the camera or the overlay items. The screen size must be set before the walk,
 * since clipping reads it from the same result.
 */
#include "app/look.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/bounds.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture2d.h"
#include "engine/screen/screen.h"
#include "engine/text/typeset_base.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace app {

namespace {

using engine::Bounds;
using engine::Camera;
using engine::GameObject;
using engine::Vector3;

// A box of screen pixels.
struct PixelBox {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

std::string PathOf(const GameObject* go) {
  std::string path = go->name();
  for (engine::Transform* t = go->transform()->parent(); t; t = t->parent())
    path = t->gameObject()->name() + "/" + path;
  return path;
}

// A sprite without a name of its own still shows its texture; say so rather than hide it.
std::string SpriteName(const engine::Sprite& sprite) {
  if (!sprite.name.empty()) return sprite.name;
  if (sprite.texture() && !sprite.texture()->name.empty()) return sprite.texture()->name;
  return "(unnamed)";
}

// The sprite, the text and the collider an object shows; false when it shows none.
bool WhatItShows(const GameObject* go, LookItem& item) {
  // The item must come in blank: an empty sprite or text is what lets the second source be tried,
  // so a sprite renderer wins over an image and a typeset text over a plain one. Parts that are
  // disabled or have an alpha of 0 count as not shown.
  const auto* spriteRenderer = go->GetComponent<engine::SpriteRenderer>();
  if (spriteRenderer && spriteRenderer->isActiveAndEnabled() && spriteRenderer->sprite &&
      spriteRenderer->color.a > 0)
    item.sprite = SpriteName(*spriteRenderer->sprite);
  const auto* image = go->GetComponent<engine::Image>();
  if (item.sprite.empty() && image && image->isActiveAndEnabled() && image->sprite() &&
      image->color().a > 0)
    item.sprite = SpriteName(*image->sprite());
  const auto* typeset = go->GetComponent<engine::TypesetBase>();
  // A world text draws through its mesh renderer, which a label may have switched off.
  const auto* textRenderer = go->GetComponent<engine::MeshRenderer>();
  if (typeset && typeset->isActiveAndEnabled() && typeset->color().a > 0 &&
      (!textRenderer || textRenderer->enabled()))
    item.text = typeset->text();
  const auto* uiText = go->GetComponent<engine::Text>();
  if (item.text.empty() && uiText && uiText->isActiveAndEnabled() && uiText->color().a > 0)
    item.text = uiText->text();
  const auto* collider = go->GetComponent<engine::Collider>();
  const auto* collider2d = go->GetComponent<engine::Collider2D>();
  // Sensors stand on the layer no ray cast hits: nothing a player can tap.
  static const int kSensorLayer = engine::LayerMask::NameToLayer("Ignore Raycast");
  // An object on the sensor layer can still be listed for its sprite or text, only not as
  // something to tap.
  item.collider = go->layer() != kSensorLayer && ((collider && collider->isActiveAndEnabled()) ||
                                                  (collider2d && collider2d->isActiveAndEnabled()));
  return item.collider || !item.sprite.empty() || !item.text.empty();
}

// The world box of what the object draws or can be tapped on; its position alone when
// nothing has a size.
Bounds WorldBox(const GameObject* go) {
  // Empty until the first real box arrives. Starting from a default box at the origin would
  // stretch the result: a box from 5 to 6 would become one from 0 to 6.
  std::optional<Bounds> box;
  auto add = [&](const Bounds& b) {
    if (!box)
      box = b;
    else
      box->Encapsulate(b);
  };
  if (const auto* c = go->GetComponent<engine::Collider>(); c && c->isActiveAndEnabled())
    add(c->bounds());
  if (const auto* c = go->GetComponent<engine::Collider2D>(); c && c->isActiveAndEnabled())
    add(c->bounds());
  for (const auto* r : go->GetComponents<engine::Renderer>()) {
    if (r->isActiveAndEnabled()) add(r->bounds());
  }
  return box.value_or(Bounds(go->transform()->position(), Vector3(0, 0, 0)));
}

// The box's corners through the camera; nothing when part of it lies behind a
// perspective camera.
std::optional<PixelBox> Project(const Camera& cam, const std::array<Vector3, 8>& corners,
                                std::size_t count) {
  // Inside out at first, so the first corner sets all four sides; count must be at least 1 for the
  // box to mean anything.
  PixelBox p{INFINITY, INFINITY, -INFINITY, -INFINITY};
  for (std::size_t i = 0; i < count; ++i) {
    const Vector3 s = cam.WorldToScreenPoint(corners[i]);
    // Behind a perspective camera the division by depth mirrors a point, so one such corner makes
    // the whole box useless. The negated test also refuses a depth that is not a number.
    if (!cam.orthographic() && !(s.z > 0)) return std::nullopt;
    p.x0 = std::min(p.x0, s.x);
    p.y0 = std::min(p.y0, s.y);
    p.x1 = std::max(p.x1, s.x);
    p.y1 = std::max(p.y1, s.y);
  }
  return p;
}

std::array<Vector3, 8> Corners(const Bounds& b) {
  const Vector3 lo = b.min(), hi = b.max();
  return {Vector3(lo.x, lo.y, lo.z), Vector3(hi.x, lo.y, lo.z), Vector3(lo.x, hi.y, lo.z),
          Vector3(hi.x, hi.y, lo.z), Vector3(lo.x, lo.y, hi.z), Vector3(hi.x, lo.y, hi.z),
          Vector3(lo.x, hi.y, hi.z), Vector3(hi.x, hi.y, hi.z)};
}

// Clipped to the screen; false when nothing of it is on the screen.
bool ClipToScreen(const PixelBox& p, int width, int height, LookItem& item) {
  const float x0 = std::max(p.x0, 0.0f), y0 = std::max(p.y0, 0.0f);
  const float x1 = std::min(p.x1, static_cast<float>(width));
  const float y1 = std::min(p.y1, static_cast<float>(height));
  // On a screen 800 wide, a box from -20 to 100 becomes 0 to 100, and one from 810 to 900 becomes
  // 810 to 800 and is refused. A box without size passes when it is on the screen, so an object
  // known only by its position is still listed.
  if (x0 > x1 || y0 > y1) return false;
  item.x = static_cast<int>(std::lround(x0));
  item.y = static_cast<int>(std::lround(y0));
  // Taken from the rounded edges, so x plus width is the rounded right edge: 10.4 to 20.6 gives x
  // 10 and width 11.
  item.width = static_cast<int>(std::lround(x1)) - item.x;
  item.height = static_cast<int>(std::lround(y1)) - item.y;
  return true;
}

class Looker {
 public:
  explicit Looker(LookResult& out) : out_(out), main_(Camera::main()) {
    // Cameras of their own layers (a menu's), drawn over the main one, in falling depth:
    // where "tap on" aims through them. One that draws every layer stands in for a
    // full-screen effect and shows nothing of its own.
    for (Camera* cam : Camera::allCameras()) {
      // A mask of -1 has every layer's bit set. Without a main camera, every camera with a
      // narrower mask ends up here.
      if (cam != main_ && cam->cullingMask != -1) layered_.push_back(cam);
    }
    // The stable sort keeps cameras of equal depth in the order allCameras gave them.
    std::stable_sort(layered_.begin(), layered_.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() > b->depth(); });
  }

  void Walk(GameObject* go, std::vector<LookItem>& camera, std::vector<LookItem>& overlay) {
    // An inactive object hides its whole subtree, so the children are not visited either.
    if (!go->activeInHierarchy()) return;
    LookItem item;
    if (WhatItShows(go, item)) {
      item.path = PathOf(go);
      // World texts carry a rect too: only what stands under a canvas is laid out by it.
      const auto* rect = go->GetComponent<engine::RectTransform>();
      const engine::Canvas* canvas = rect ? go->GetComponentInParent<engine::Canvas>() : nullptr;
      const engine::Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
      if (root) {
        std::array<Vector3, 4> four;
        rect->GetWorldCorners(four);
        std::array<Vector3, 8> corners{four[0], four[1], four[2], four[3]};
        if (root->isOverlay()) {
          // An overlay's world units are the screen's pixels.
          PixelBox p{std::min(four[0].x, four[2].x), std::min(four[0].y, four[2].y),
                     std::max(four[0].x, four[2].x), std::max(four[0].y, four[2].y)};
          item.view = "overlay";
          if (ClipToScreen(p, out_.screenWidth, out_.screenHeight, item)) overlay.push_back(item);
        } else if (main_ && root->eventCamera() == main_) {
          Add(Project(*main_, corners, 4), item, camera);
        }
      } else {
        const std::array<Vector3, 8> corners = Corners(WorldBox(go));
        // The layer is a bit number: layer 5 tests the mask against 32. The main camera is asked
        // first and the loop below runs only until one camera shows the object, so it is listed
        // once at most.
        bool seen = main_ && (main_->cullingMask & (1 << go->layer())) != 0 &&
                    Add(Project(*main_, corners, 8), item, camera);
        for (std::size_t c = 0; !seen && c < layered_.size(); ++c) {
          if ((layered_[c]->cullingMask & (1 << go->layer())) == 0) continue;
          seen = Add(Project(*layered_[c], corners, 8), item, camera,
                     layered_[c]->gameObject()->name());
        }
      }
    }
    engine::Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i) Walk(t->GetChild(i)->gameObject(), camera, overlay);
  }

 private:
  bool Add(std::optional<PixelBox> p, LookItem& item, std::vector<LookItem>& to,
           std::string view = "camera") {
    // The view is written even when the try fails; the item is copied to the list only on success,
    // so the next camera just overwrites it.
    item.view = std::move(view);
    if (!p || !ClipToScreen(*p, out_.screenWidth, out_.screenHeight, item)) return false;
    to.push_back(item);
    return true;
  }

  LookResult& out_;
  Camera* main_;
  std::vector<Camera*> layered_;
};

std::string Escaped(const std::string& text) {
  std::string s;
  for (char c : text) {
    if (c == '"' || c == '\\') s += '\\';
    // A line break becomes a backslash and an n, which keeps a text of several lines on its
    // object's one line in FormatLook.
    if (c == '\n') {
      s += "\\n";
      continue;
    }
    s += c;
  }
  return s;
}

}  // namespace

LookResult LookAtScreen() {
  LookResult look;
  look.frame = engine::Time::frameCount();
  look.screenWidth = engine::Screen::width();
  look.screenHeight = engine::Screen::height();
  if (Camera* main = Camera::main()) look.camera = main->gameObject()->name();
  // Two lists, filled in one walk, put the overlay items after all the camera items while each
  // keeps hierarchy order.
  std::vector<LookItem> camera, overlay;
  Looker looker(look);
  for (int s = 0; s < engine::SceneManager::sceneCount(); ++s) {
    engine::Scene* scene = engine::SceneManager::GetSceneAt(s);
    if (!scene) continue;
    for (GameObject* root : scene->GetRootGameObjects()) looker.Walk(root, camera, overlay);
  }
  look.items = std::move(camera);
  look.items.insert(look.items.end(), overlay.begin(), overlay.end());
  return look;
}

std::string FormatLook(const LookResult& look) {
  std::string s =
      fmt::format("look at frame {}: screen {}x{}, main camera {}\n", look.frame, look.screenWidth,
                  look.screenHeight, look.camera.empty() ? "none" : "'" + look.camera + "'");
  for (const LookItem& i : look.items) {
    // The view is padded to 7, the length of overlay. The centre uses whole-number division: x 10
    // with width 11 gives 15.
    s += fmt::format("  {:<7} {}  x {} y {} w {} h {} (centre {} {})", i.view, i.path, i.x, i.y,
                     i.width, i.height, i.x + i.width / 2, i.y + i.height / 2);
    if (i.collider) s += "  tap";
    if (!i.sprite.empty()) s += "  sprite " + i.sprite;
    if (!i.text.empty()) s += "  text \"" + Escaped(i.text) + "\"";
    s += "\n";
  }
  if (look.items.empty()) s += "  nothing in view\n";
  return s;
}

nlohmann::json LookToJson(const LookResult& look) {
  nlohmann::json items = nlohmann::json::array();
  for (const LookItem& i : look.items) {
    nlohmann::json item = {{"view", i.view},
                           {"path", i.path},
                           {"rect", {i.x, i.y, i.width, i.height}},
                           {"collider", i.collider}};
    // Left out rather than written as empty strings, so a reader must test for the key. No
    // escaping is needed here: the JSON library does it on output.
    if (!i.sprite.empty()) item["sprite"] = i.sprite;
    if (!i.text.empty()) item["text"] = i.text;
    items.push_back(std::move(item));
  }
  return {{"screen", {look.screenWidth, look.screenHeight}},
          {"camera", look.camera},
          {"objects", std::move(items)}};
}

}  // namespace app
