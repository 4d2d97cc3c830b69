/*
 * Builds a close-up room with three launcher objects, each finding its item in its own way, and a
 * second room to leave for. The poster's item holds a sprite, the book's item names a template
 * registered with the engine, and the clock's item is linked to an object under an inactive parent
 * in the scene. Entering the first room shows the back button, whose callback goes through Exit to
 * RoomManager::ChangeRoom. The rooms have to exist before the launchers, which are parented to the
 * shop room.
 */
#include "scenes/dev/item_test_scene.h"

#include <memory>
#include <string>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture2d.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/rooms/room.h"
#include "framework/rooms/room_manager.h"
#include "interface/back_button.h"
#include "interface/click_and_show_complex_ui_item.h"
#include "interface/click_and_show_ui_item.h"
#include "interface/complex_ui_item.h"
#include "interface/drag_paper.h"
#include "interface/ui_book.h"
#include "interface/ui_clock.h"
#include "interface/ui_item_display_item.h"
#include "scenes/support/level_canvas.h"
#include "scenes/support/rigs.h"
#include "scenes/support/scene_builder.h"

namespace game {

using namespace engine;

namespace {

// The close-up room: entering arms the back button, which leaves for the other room.
class Clockshop01 final : public Room {
 public:
  void Enter() override {
    Debug::Log("Entered {0}", ToString(RoomName()));
    // The callback holds a plain this pointer, so the room has to stay alive for as long as the
    // button can call it.
    BackButton::Show([this] { Exit(Name::_01_House); }, 0, nullptr);
  }
  void Exit(Name toRoom) override { RoomManager::ChangeRoom(RoomName(), toRoom); }
};

// Where the back button leads.
class House01 final : public Room {
 public:
  void Enter() override { Debug::Log("Entered {0}", ToString(RoomName())); }
  void Exit(Name toRoom) override { RoomManager::ChangeRoom(RoomName(), toRoom); }
};

constexpr const char* kBookTemplate = "ItemTestBook";

// A full-screen book of three double pages, 800 x 500 canvas units.
GameObject* BuildBook() {
  SceneBuilder b;
  SceneNode book = b.Object("UIBook");
  book.Add<RectTransform>([](RectTransform& rt) { rt.SetSizeDelta({800, 500}); });
  Canvas* canvas = book.Add<Canvas>();
  UIBook* ui = book.Add<UIBook>([&](UIBook& u) { u.canvas = canvas; });
  // The scale repeats the 800 x 500 of the book's rectangle above, so change both together.
  book.Child("ScaleInfo").Scaled({800, 500, 1});
  // A page is 400 wide and centred 200 to one side, so the left one covers x = -400 to 0 and the
  // right one 0 to 400. Together they fill the book's 800 with no gap.
  auto page = [&](const char* name, float x) {
    SceneNode p = book.Child(name);
    p.Add<RectTransform>([x](RectTransform& rt) {
      rt.SetSizeDelta({400, 500});
      rt.SetAnchoredPosition({x, 0});
    });
    p.Add<Image>();
    return p.get()->GetComponent<RectTransform>();
  };
  ui->leftPage = page("LeftPage", -200);
  ui->rightPage = page("RightPage", 200);
  for (const char* name : {"Spread0", "Spread1", "Spread2"})
    ui->spreads.emplace_back(book.Child(name).get());
  ui->leftArrow = book.Child("LeftArrow").get();
  ui->rightArrow = book.Child("RightArrow").get();
  return book;
}

// Twelve seconds of hands going round, looping: what the room clock and its copy play.
std::shared_ptr<AnimatorController> ClockController() {
  // Each call makes a new clip and controller, so the room clock and the template have the same
  // timing but share no object.
  auto clip = std::make_shared<AnimationClip>("Hands");
  clip->SetLength(12);
  auto controller = std::make_shared<AnimatorController>("Clock");
  // AddState hands back the state it added, and the loop flag is set on that; without it the hands
  // would stop after one pass of 12 seconds.
  controller->AddState("Run", clip).loop = true;
  return controller;
}

}  // namespace

void BuildItemTestScene(Scene&) {
  Engine::RegisterTemplate(kBookTemplate, BuildBook);

  SceneBuilder b;
  Camera* camera = BuildMainCamera(b, {0, 0, -10});
  BuildInputService(b);
  EffectCamera effects = BuildEffectCamera(b);
  RoomShell shell = BuildRoomShell(b);
  Room* shop = shell.AddRoom<Clockshop01>(b, "Clockshop");
  shell.AddRoom<House01>(b, "House", false);
  BuildLevelCanvas(b, camera, effects.effectCam, false);

  // Launchers are 2-unit boxes on the first cast layer, in view of the main camera.
  auto launcher = [&](const char* name, Vector3 at) {
    SceneNode n = b.Object(name, shop->gameObject()).Layer("CastOrder0").At(at);
    n.Add<BoxCollider>([](BoxCollider& c) { c.size = {2, 2, 2}; });
    return n;
  };

  auto posterTexture = std::make_shared<Texture2D>(300, 400, "poster");
  // The rectangle covers the whole 300 x 400 texture. This one sprite is shared by the renderer in
  // the room and by the poster's item.
  std::shared_ptr<Sprite> posterSprite = Sprite::Create(posterTexture, Rect(0, 0, 300, 400));
  SceneNode poster = launcher("Poster", {-4, 0, 0});
  SpriteRenderer* posterArt =
      poster.Add<SpriteRenderer>([&](SpriteRenderer& sr) { sr.sprite = posterSprite; });
  auto* posterItem = poster.Add<UIItemDisplay::Item>([&](UIItemDisplay::Item& it) {
    it.sprite = posterSprite;
    it.soundID = "gen_change_image";
    it.OutPose = {{0, -1000}, 30, 0.5f};
    it.InPose = {{0, 0}, 0, 1};
  });
  // The item is given the poster's own renderer, which is why the renderer is added first and its
  // pointer kept.
  posterItem->hideThis.spriteRenderers.emplace_back(posterArt);
  poster.Add<ClickAndShowUIItem>();

  SceneNode book = launcher("Book", {4, 0, 0});
  book.Add<UIItemDisplay::Complex_UIItem>([](UIItemDisplay::Complex_UIItem& it) {
    it.templateName = kBookTemplate;
    it.soundID = "cs_turn_book_page";
  });
  book.Add<ClickAndShowComplexUIItem>();

  // The room's clock, and the hidden template of its full-screen copy that follows it.
  b.Object("RoomClock", shop->gameObject())
      .Tag(UI_Clock::kSyncTag)
      .At({0, -3, 1})
      .Add<Animator>([](Animator& a) { a.SetController(ClockController()); });
  // Child returns the new UIClock, so clockTemplate is the child, while Inactive was called on its
  // parent "Templates". The components below therefore go on an object that is switched off
  // through its parent.
  SceneNode clockTemplate = b.Object("Templates").Inactive().Child("UIClock");
  clockTemplate.Add<RectTransform>();
  clockTemplate.Add<Animator>([](Animator& a) { a.SetController(ClockController()); });
  clockTemplate.Add<UI_Clock>();
  clockTemplate.Child("ScaleInfo").Scaled({500, 500, 1});
  SceneNode clock = launcher("Clock", {0, 3, 0});
  auto* clockItem = clock.Add<UIItemDisplay::Complex_UIItem>(
      [](UIItemDisplay::Complex_UIItem& it) { it.soundID = "clock_strike"; });
  // The path has to match the names given above, "Templates" and its child "UIClock"; renaming
  // either one breaks the link.
  SCENE_LINK(b, clockItem, prefab, "Templates/UIClock");
  clock.Add<DragPaper>();
}

}  // namespace game
