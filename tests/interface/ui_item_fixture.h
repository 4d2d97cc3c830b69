/*
 * Builds the scene that the full-screen item tests share and gives them helpers for input, sounds
 * and state. SetUp registers view templates and the scene, loads it, waits until taps are accepted
 * and clears the recorded sounds. Build then runs on each load and refills the fixture's pointers,
 * so a test that reloads the scene goes on with the new objects. The launchers stand in the room
 * as tappable boxes, each with an item that holds a sprite, a template name or a linked prefab.
 * Tests open the items by tap or by Show and step whole frames, so the fade lengths in frames
 * given here are what their waits are built on.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/audio/aurix.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture2d.h"
#include "engine/screen/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/fade/vignette_anim.h"
#include "framework/input/controll.h"
#include "interface/click_and_show_complex_ui_item.h"
#include "interface/click_and_show_ui_item.h"
#include "interface/complex_ui_item.h"
#include "interface/drag_paper.h"
#include "interface/non_drawing_graphic.h"
#include "interface/ui_book.h"
#include "interface/ui_clock.h"
#include "interface/ui_item.h"
#include "interface/ui_item_display.h"
#include "interface/ui_item_display_item.h"
#include "scenes/scene_list.h"
#include "scenes/support/rigs.h"
#include "scenes/support/scene_builder.h"
#include "tests/framework/rooms/room_fixture.h"
#include "tests/support/engine_test.h"
#include "tests/support/pointer_helpers.h"

namespace game::testing {

using namespace engine;

// A complex item's own behaviour whose answers the test sets.
class FakeItemAnim : public Component, public IUiItemAnim {
 public:
  // The defaults let the item close: its animation is done and a tap on it may fade it, while a
  // tap beside it may not.
  bool done = true, clicked = true, notClicked = false;
  // Grows by one with each call, so `back()` is the latest value; it is empty before the first
  // call.
  std::vector<float> visibilities;
  bool AnimationDone() const override { return done; }
  bool ClickedCanFade() override { return clicked; }
  bool NotClickedCanFade() override { return notClicked; }
  void SetVisibility(float vis) override { visibilities.push_back(vis); }
};

// A level room cut down to what the full-screen items need: camera, input, effect camera
// (its vignette not breathing), two rooms, an overlay canvas with the event system and
// the item display, and in the clock shop four launchers: a poster (sprite item), a
// book (three spreads), a clock that follows the room clock tagged "SyncAnimator", and a
// box whose item's behaviour the test sets. The screen is 1920 x 1080 at 250 dpi
// (12 pixels a millimetre); the canvas's units are pixels about the screen's centre.
class UIItemTest : public test::EngineTest {
 protected:
  static constexpr Vector2 kCenter{960, 540};
  static constexpr Vector2 kBeside{100, 100};  // on no UI and no collider
  static constexpr int kFadeInFrames = 16;     // 0.5 s at 1/32 s
  static constexpr int kFadeOutFrames = 8;     // 0.25 s

  void SetUp() override {
    EngineTest::SetUp();
    ApplyProjectSettings();
    Screen::SetResolution(1920, 1080);
    Screen::SetDpi(250);
    // The list of room calls outlives a test, so entries from an earlier one are dropped.
    RoomCalls().clear();
    // Registered before the scene loads, so the items can find their templates by name.
    RegisterTemplates();
    SceneManager::ClearRegistry();
    // The lambda holds `this`, and a later LoadSceneNow("ItemScene") runs Build again on the same
    // fixture.
    SceneManager::Register("ItemScene", [this](Scene&) { Build(); });
    LoadSceneNow("ItemScene");
    // Past the scene's own fade in, which blocks taps.
    StepSeconds(4.25f);
    // Drops what loading the scene may have posted, so Posted() starts out empty in each test.
    Aurix::ClearCalls();
  }

  void RegisterTemplates() {
    // The factories capture nothing from the fixture, so each call builds an independent view.
    Engine::RegisterTemplate("UIBookTemplate", [] {
      GameObject* book = GameObject::Create("UIBook");
      book->AddComponent<RectTransform>()->SetSizeDelta({800, 500});
      Canvas* canvas = book->AddComponent<Canvas>();
      UIBook* ui = book->AddComponent<UIBook>();
      ui->canvas = canvas;
      GameObject* info = GameObject::Create("ScaleInfo");
      info->transform()->SetParent(book->transform(), false);
      // The child carries the view's size in its scale, here the same 800 x 500 as the book. The
      // fake view's 300 x 300 is what the display gives its button.
      info->transform()->SetLocalScale({800, 500, 1});
      // The two pages fill the book exactly: 400 wide and centred at -200 and 200, they cover -400
      // to 0 and 0 to 400.
      auto page = [book](const char* name, float x) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetParent(book->transform(), false);
        RectTransform* rt = go->AddComponent<RectTransform>();
        rt->SetSizeDelta({400, 500});
        rt->SetAnchoredPosition({x, 0});
        go->AddComponent<Image>();
        return rt;
      };
      ui->leftPage = page("LeftPage", -200);
      ui->rightPage = page("RightPage", 200);
      for (const char* name : {"Spread0", "Spread1", "Spread2"}) {
        GameObject* s = GameObject::Create(name);
        s->transform()->SetParent(book->transform(), false);
        ui->spreads.emplace_back(s);
      }
      // Loops over the addresses of the two fields, so that the assignment below fills the field
      // itself and the address also picks the name.
      for (auto* arrow : {&ui->leftArrow, &ui->rightArrow}) {
        GameObject* a = GameObject::Create(arrow == &ui->leftArrow ? "LeftArrow" : "RightArrow");
        a->transform()->SetParent(book->transform(), false);
        *arrow = a;
      }
      return book;
    });
    Engine::RegisterTemplate("FakeTemplate", [] {
      GameObject* root = GameObject::Create("FakeView");
      root->AddComponent<RectTransform>();
      // Placed on the root, where FakeAnim() looks for it.
      root->AddComponent<FakeItemAnim>();
      GameObject* info = GameObject::Create("ScaleInfo");
      info->transform()->SetParent(root->transform(), false);
      info->transform()->SetLocalScale({300, 300, 1});
      return root;
    });
    Engine::RegisterTemplate("PlainTemplate", [] {
      GameObject* root = GameObject::Create("PlainView");
      root->AddComponent<RectTransform>();
      // Unlike the other templates, this one names its sized child differently and has no
      // behaviour of its own.
      GameObject* info = GameObject::Create("First");
      info->transform()->SetParent(root->transform(), false);
      info->transform()->SetLocalScale({200, 100, 1});
      return root;
    });
  }

  // Makes a new controller on each call, so the room clock and the clock view have equal states
  // but share no object. The looping state takes 12 s a round.
  static std::shared_ptr<AnimatorController> ClockController() {
    auto clip = std::make_shared<AnimationClip>("Hands");
    clip->SetLength(12);
    auto c = std::make_shared<AnimatorController>("Clock");
    c->AddState("Run", clip).loop = true;
    return c;
  }

  void Build() {
    SceneBuilder b;
    BuildMainCamera(b, {0, 0, -10});
    BuildInputService(b);
    effects = BuildEffectCamera(b, "Test/Gradient");
    // A vignette that moved by itself would upset the tests that compare its ring sizes before and
    // after a fade.
    effects.anim->flicker = 0;
    RoomShell shell = BuildRoomShell(b);
    shop = shell.AddRoom<Clockshop01>(b, "Clockshop");
    shell.AddRoom<House01>(b, "House", false);

    b.Object("EventSystem").Add<EventSystem>();
    SceneNode canvas = b.Object("Canvas");
    canvas.Add<RectTransform>();
    canvas.Add<Canvas>();
    canvas.Add<GraphicRaycaster>();
    SceneNode displayNode = canvas.Child("UIItemDisplay");
    displayNode.Add<RectTransform>();
    display = displayNode.Add<UIItemDisplay>();
    // Kept in the fixture as well as on the image, so BgColor() can read the colour the display
    // sets.
    bgMaterial = std::make_shared<Material>(Shader::Find("Test/Gradient"));
    SceneNode bg = displayNode.Child("Bg");
    bg.Add<RectTransform>([](RectTransform& rt) { rt.SetSizeDelta({1920, 1080}); });
    bg.Add<Image>([this](Image& img) {
      // The background covers the whole 1920 x 1080 canvas; as a raycast target it would catch the
      // taps meant to land beside the item.
      img.raycastTarget = false;
      img.SetMaterial(bgMaterial);
    });
    SceneNode holder = displayNode.Child("AnimObject");
    holder.Add<RectTransform>();
    holder.Child("Image").Add<Image>();
    holder.Child("Button").Add<NonDrawingGraphic>();
    // Links are made by the full path, so renaming or moving a node above means changing its path
    // here.
    SCENE_LINK(b, display, animObject, "Canvas/UIItemDisplay/AnimObject");
    SCENE_LINK(b, display, image, "Canvas/UIItemDisplay/AnimObject/Image");
    SCENE_LINK(b, display, button, "Canvas/UIItemDisplay/AnimObject/Button");
    SCENE_LINK(b, display, bg, "Canvas/UIItemDisplay/Bg");

    // The boxes are 2 units wide and their centres at least 3 apart, so they do not overlap and a
    // tap on a centre hits one launcher. A new box needs a free place, also clear of kBeside.
    auto box = [&](const char* name, Vector3 at) {
      SceneNode n = b.Object(name, shop->gameObject()).Layer("CastOrder0").At(at);
      n.Add<BoxCollider>([](BoxCollider& c) { c.size = {2, 2, 2}; });
      return n;
    };
    texture = std::make_shared<Texture2D>(300, 400, "poster");
    // The sprite covers the whole texture, so its native size is 300 x 400, the size the display
    // test expects.
    sprite = Sprite::Create(texture, Rect(0, 0, 300, 400));
    SceneNode posterNode = box("Poster", {-4, 0, 0});
    posterArt = posterNode.Add<SpriteRenderer>();
    poster = posterNode.Add<UIItemDisplay::Item>([this](UIItemDisplay::Item& it) {
      it.sprite = sprite;
      it.soundID = "gen_change_image";
      // The picture enters from 1000 units below the centre and leaves the same way; the tests
      // check this position after closing.
      it.OutPose = {{0, -1000}, 30, 0.5f};
      it.InPose = {{0, 0}, 0, 1};
    });
    // Ties the poster in the room to the item, so that it fades out as the picture fades in.
    poster->hideThis.spriteRenderers.emplace_back(posterArt);
    posterNode.Add<ClickAndShowUIItem>();

    SceneNode bookNode = box("Book", {4, 0, 0});
    book = bookNode.Add<UIItemDisplay::Complex_UIItem>(
        [](UIItemDisplay::Complex_UIItem& it) { it.templateName = "UIBookTemplate"; });
    bookNode.Add<ClickAndShowComplexUIItem>();

    SceneNode roomClock = b.Object("RoomClock", shop->gameObject()).Tag(UI_Clock::kSyncTag);
    roomClockAnimator =
        roomClock.Add<Animator>([](Animator& a) { a.SetController(ClockController()); });
    // Under an inactive parent, the original of the clock view neither shows nor runs in the
    // scene.
    SceneNode clockTemplate = b.Object("Templates").Inactive().Child("UIClock");
    clockTemplate.Add<RectTransform>();
    clockTemplate.Add<Animator>([](Animator& a) { a.SetController(ClockController()); });
    clockTemplate.Add<UI_Clock>();
    clockTemplate.Child("ScaleInfo").Scaled({500, 500, 1});
    SceneNode clockNode = box("Clock", {0, 3, 0});
    clock = clockNode.Add<UIItemDisplay::Complex_UIItem>();
    // The clock takes its view from an object in the scene, whereas the book, the box and the
    // plain item name a registered template.
    SCENE_LINK(b, clock, prefab, "Templates/UIClock");
    clockNode.Add<DragPaper>();

    SceneNode fakeNode = box("Box", {0, -3, 0});
    fake = fakeNode.Add<UIItemDisplay::Complex_UIItem>(
        [](UIItemDisplay::Complex_UIItem& it) { it.templateName = "FakeTemplate"; });
    fakeNode.Add<ClickAndShowComplexUIItem>();
    SceneNode plainNode = box("Plain", {-4, 3, 0});
    plain = plainNode.Add<UIItemDisplay::Complex_UIItem>(
        [](UIItemDisplay::Complex_UIItem& it) { it.templateName = "PlainTemplate"; });
    plainNode.Add<ClickAndShowComplexUIItem>();
  }

  // Input, one frame each.
  void Press(Vector2 p) {
    InputDriver::Press(p);
    StepFrames(1);
  }
  void Release() {
    InputDriver::Release();
    StepFrames(1);
  }
  // Takes two frames, one for the press and one for the release; the tests' frame counts include
  // them.
  void Tap(Vector2 p) {
    Press(p);
    Release();
  }
  void TapOnObject(const char* name) { Tap(test::ScreenPointOf(name)); }
  // Shows a launcher's item by a tap on it and waits out the fade in.
  void ShowByTap(const char* name) {
    TapOnObject(name);
    StepFrames(kFadeInFrames);
    // A failed ASSERT leaves just this helper, and the calling test runs on.
    ASSERT_TRUE(UIItemDisplay::IsVisible);
    ASSERT_FALSE(UIItemDisplay::IsAnimating);
  }

  // Gives each posted sound as "event@emitter", in order, since the last ClearCalls(); other audio
  // calls are left out.
  std::vector<std::string> Posted() const {
    std::vector<std::string> out;
    for (const AurixCall& c : Aurix::calls()) {
      if (c.op == AurixOp::PostEvent) out.push_back(c.name + "@" + c.emitterName);
    }
    return out;
  }
  GameObject* ImageObject() const { return display->image->gameObject(); }
  Color BgColor() const { return bgMaterial->GetColor(UIItemDisplay::GradientColor); }
  FakeItemAnim* FakeAnim() const {
    // Null until the box's item has been given its view, so a test must show it first.
    return fake->instance ? fake->instance->GetComponent<FakeItemAnim>() : nullptr;
  }

  EffectCamera effects;
  // The raw pointers here belong to the loaded scene and are valid until the next load, when Build
  // replaces them.
  Room* shop = nullptr;
  UIItemDisplay* display = nullptr;
  std::shared_ptr<Material> bgMaterial;
  std::shared_ptr<Texture2D> texture;
  std::shared_ptr<Sprite> sprite;
  SpriteRenderer* posterArt = nullptr;
  UIItemDisplay::Item* poster = nullptr;
  UIItemDisplay::Complex_UIItem* book = nullptr;
  UIItemDisplay::Complex_UIItem* clock = nullptr;
  UIItemDisplay::Complex_UIItem* fake = nullptr;
  UIItemDisplay::Complex_UIItem* plain = nullptr;
  Animator* roomClockAnimator = nullptr;
};

}  // namespace game::testing
