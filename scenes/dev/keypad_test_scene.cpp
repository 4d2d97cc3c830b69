/*
 * Builds a five-key number keypad and wires its parts to one another. The order matters because
 * they refer to each other in a ring: each ClickButton needs the manager and all five keys, while
 * the manager needs the keys and the five ClickButtons. So one loop makes the key objects, the
 * manager is added next, a second loop adds the ClickButtons, and the manager gets its clickBut
 * fields last. The arrays count from 0 while names and fields count from 1, so keys[0] is "Key1".
 */
#include "scenes/dev/keypad_test_scene.h"

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture2d.h"
#include "engine/text/typeset.h"
#include "levels/level3/button_manager.h"
#include "levels/level3/click_button.h"
#include "levels/level3/remote_destroy.h"
#include "scenes/support/rigs.h"

namespace game {

using namespace engine;
using B = ClickButton::Button;

namespace {

// Each key's part in the code, in key order.
constexpr B kRoles[5] = {B::Button3, B::Button1, B::None, B::Button4, B::Button2};

// Each call makes a new texture and a new sprite, both carrying the name, so the five "KeypadKey"
// sprites are separate objects that can be told apart from other art by name.
std::shared_ptr<Sprite> Named(const std::string& name) {
  auto texture = std::make_shared<Texture2D>(32, 32, name);
  auto sprite = Sprite::Create(texture, Rect(0, 0, 32, 32), Vector2(0.5f, 0.5f), 32);
  sprite->name = name;
  return sprite;
}

}  // namespace

Keypad BuildKeypad(SceneBuilder& b, GameObject* parent) {
  Keypad out;
  SceneNode root = b.Object("Keypad", parent);
  SceneNode shown = root.Child("Display");
  std::array<GameObject*, 5> numbers{};
  for (int i = 0; i < 5; ++i) {
    // The five digits start inactive and share one tag. Number1 carries the sprite Digit_1, and so
    // on up to 5.
    SceneNode n =
        root.Child("Number" + std::to_string(i + 1)).Tag(RemoteDestroy::kNumberTag).Inactive();
    n.Add<SpriteRenderer>(
        [i](SpriteRenderer& s) { s.sprite = Named("Digit_" + std::to_string(i + 1)); });
    numbers[static_cast<std::size_t>(i)] = n.get();
  }
  std::array<Transform*, 4> spots{};
  for (int i = 0; i < 4; ++i) {
    // (i - 1.5) * 1.2 centres the four places on x = 0, at -1.8, -0.6, 0.6 and 1.8.
    spots[static_cast<std::size_t>(i)] = root.Child("Spot" + std::to_string(i + 1))
                                             .At({(static_cast<float>(i) - 1.5f) * 1.2f, 2.5f, 0})
                                             ->transform();
  }
  SceneNode back = root.Child("KeypadBack").At({4.5f, -3, 0});
  back.Add<BoxCollider>([](BoxCollider& c) { c.size = {1, 1, 1}; });
  out.back = back.get();
  std::array<GameObject*, 5> keys{}, lit{}, labels{};
  std::array<RemoteDestroy*, 5> destroys{};
  for (int i = 0; i < 5; ++i) {
    const std::string n = std::to_string(i + 1);
    // (i - 2) * 1.5 puts the keys at x = -3, -1.5, 0, 1.5 and 3. Their boxes are 1.2 wide, which
    // leaves 0.3 between neighbours, so a wider box must stay under 1.5 to avoid overlap.
    SceneNode key =
        root.Child("Key" + n).At({(static_cast<float>(i) - 2) * 1.5f, 0, 0}).Tag("C" + n);
    key.Add<BoxCollider>([](BoxCollider& c) { c.size = {1.2f, 1.2f, 0.5f}; });
    key.Add<SpriteRenderer>([](SpriteRenderer& s) { s.sprite = Named("KeypadKey"); });
    SceneNode on = key.Child("On");
    on.Add<SpriteRenderer>([](SpriteRenderer& s) { s.sprite = Named("KeypadKeyLit"); });
    // The small step towards negative z, where the test scene's camera stands, keeps the label out
    // of the plane of the key's sprite.
    SceneNode label = key.Child("Label").At({0, 0, -0.01f});
    label.Add<Typeset>([&](Typeset& t) {
      t.SetText(n);
      t.SetFontSize(0.8f);
      t.SetAlignment(TextAlignment::Center);
    });
    destroys[static_cast<std::size_t>(i)] = key.Add<RemoteDestroy>();
    keys[static_cast<std::size_t>(i)] = key.get();
    lit[static_cast<std::size_t>(i)] = on.get();
    labels[static_cast<std::size_t>(i)] = label.get();
  }
  out.manager = root.Add<ButtonManager>([&](ButtonManager& m) {
    m.BackButton = back.get();
    m.Button1 = keys[0];
    m.Button2 = keys[1];
    m.Button3 = keys[2];
    m.Button4 = keys[3];
    m.Button5 = keys[4];
    m.Button1On = lit[0];
    m.Button2On = lit[1];
    m.Button3On = lit[2];
    m.Button4On = lit[3];
    m.Button5On = lit[4];
    m.Text1 = labels[0];
    m.Text2 = labels[1];
    m.Text3 = labels[2];
    m.Text4 = labels[3];
    m.Text5 = labels[4];
  });
  for (int i = 0; i < 5; ++i) {
    // Wraps the key object made in the first loop instead of making a new one.
    SceneNode key(b, keys[static_cast<std::size_t>(i)]);
    out.keys[static_cast<std::size_t>(i)] = key.Add<ClickButton>([&](ClickButton& c) {
      c.butMan = out.manager;
      c.parent = shown.get();
      c.rendObj = lit[static_cast<std::size_t>(i)];
      c.textObj = labels[static_cast<std::size_t>(i)];
      c.Number1 = numbers[0];
      c.Number2 = numbers[1];
      c.Number3 = numbers[2];
      c.Number4 = numbers[3];
      c.Number5 = numbers[4];
      c.Button1 = keys[0];
      c.Button2 = keys[1];
      c.Button3 = keys[2];
      c.Button4 = keys[3];
      c.Button5 = keys[4];
      c.destroy1 = destroys[0];
      c.destroy2 = destroys[1];
      c.destroy3 = destroys[2];
      c.destroy4 = destroys[3];
      c.destroy5 = destroys[4];
      // The role ties a key to the code, not its number: i = 1, which is Key2, gets Button1, and i
      // = 2, which is Key3, gets None. These enum values are separate from the Button1 to Button5
      // fields above, which hold the key objects in row order.
      c.button = kRoles[i];
      c.spawnPoint1 = spots[0];
      c.spawnPoint2 = spots[1];
      c.spawnPoint3 = spots[2];
      c.spawnPoint4 = spots[3];
    });
  }
  ButtonManager* m = out.manager;
  m->clickBut1 = out.keys[0];
  m->clickBut2 = out.keys[1];
  m->clickBut3 = out.keys[2];
  m->clickBut4 = out.keys[3];
  m->clickBut5 = out.keys[4];
  return out;
}

void BuildKeypadTestScene(Scene&) {
  SceneBuilder b;
  BuildMainCamera(b, {0, 0, -10});
  BuildInputService(b);
  BuildKeypad(b, nullptr);
}

}  // namespace game
