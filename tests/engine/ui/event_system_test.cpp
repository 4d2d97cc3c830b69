/*
 * Runs the user interface through the engine as a scene would: ray casts at screen points, clicks,
 * slider drags, canvas placement and rebuilding of changed graphics. A point goes through the
 * current event system, which returns the graphics under it front to back, and presses from the
 * input driver are worked off as frames are stepped until they reach the listeners of a button or
 * slider. Tests that need an event system make one themselves, since without it there is no
 * current one. Screen settings outlast a test, so the fixture resets them before and after.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/core/bindings.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "engine/screen/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/slider.h"
#include "engine/ui/vertex_helper.h"
#include "tests/support/counting_allocator.h"
#include "tests/support/engine_test.h"

namespace {

using namespace engine;

// An invisible tap catcher: draws nothing, still hit.
class NonDrawing final : public Graphic {
 protected:
  void OnPopulateMesh(VertexHelper& vh) override { vh.Clear(); }
};

// Records the scene-bound calls of buttons and sliders.
class Receiver final : public Component {
 public:
  // Calls are kept in order with their arguments, so comparing the list checks order, number and
  // values together.
  std::vector<std::string> calls;
  void Clicked() { calls.push_back("Clicked"); }
  // std::to_string prints six decimals, so 0.25 is recorded as "0.250000".
  void Volume(float v) { calls.push_back("Volume " + std::to_string(v)); }
  void Named(std::string s) { calls.push_back("Named " + s); }
};

class EventSystemTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Screen::UseDesktopDefaults();
    // Persistent listeners refer to a method by its name, so each name is tied to a method here
    // before a test binds it.
    Bindings::Register<Receiver>("Clicked", &Receiver::Clicked);
    Bindings::Register<Receiver>("Volume", &Receiver::Volume);
    Bindings::Register<Receiver>("Named", &Receiver::Named);
  }
  // The screen lives for the run: leave it as found for tests sharing the process.
  void TearDown() override {
    Screen::UseDesktopDefaults();
    EngineTest::TearDown();
  }
  GameObject* CanvasObject(const char* name, int order) {
    GameObject* go = Make(name);
    go->AddComponent<Canvas>()->SetSortingOrder(order);
    go->AddComponent<GraphicRaycaster>();
    return go;
  }
  // Adds a child carrying one graphic, an Image unless another type is asked for. The order of the
  // calls matters to the hit tests: among siblings, the one added later lies in front.
  template <typename G = Image>
  G* Add(const char* name, GameObject* parent, Vector2 size, Vector2 at = Vector2()) {
    GameObject* go = Make(name, parent);
    G* g = go->AddComponent<G>();
    g->rectTransform()->SetSizeDelta(size);
    g->rectTransform()->SetAnchoredPosition(at);
    return g;
  }
  // Needs an event system in the scene, because current() is null without one. The names come back
  // in hit order, front first.
  std::vector<std::string> HitNames(Vector2 at) {
    PointerEventData pointer(EventSystem::current());
    pointer.position = at;
    std::vector<RaycastResult> hits;
    EventSystem::current()->RaycastAll(pointer, hits);
    std::vector<std::string> names;
    for (const auto& h : hits) names.push_back(h.gameObject->name());
    return names;
  }
  const Vector2 center{960, 540};  // the desktop screen's centre
};

TEST_F(EventSystemTest, RaycastAllReturnsEveryHitFrontToBack) {
  Make("EventSystem")->AddComponent<EventSystem>();
  GameObject* main = CanvasObject("Main", 0);
  Add("Back", main, {400, 400});
  Image* panel = Add("Panel", main, {300, 300});
  Add("Button", panel->gameObject(), {100, 100});
  // These three and the group below cover the centre and are each left out for a different reason:
  // inactive object, raycastTarget off, disabled component, and a group that does not block ray
  // casts.
  Add("Hidden", main, {400, 400})->gameObject()->SetActive(false);
  Add("Ghost", main, {400, 400})->raycastTarget = false;
  Add("Off", main, {400, 400})->SetEnabled(false);
  GameObject* group = Make("Group", main);
  group->AddComponent<CanvasGroup>()->blocksRaycasts = false;
  Add("Blocked", group, {400, 400});
  // Hit only because it is turned: 20x400 beside the centre, lying across it once turned.
  Image* turned = Add("Turned", main, {20, 400}, {100, 0});
  // Unturned it spans x 90 to 110 from the centre and misses it; turned it spans -100 to 300.
  turned->transform()->SetLocalEulerAngles(Vector3(0, 0, 90));
  // Hit only because it is scaled: 10x10 beside the centre, ten times larger.
  Image* scaled = Add("Scaled", main, {10, 10}, {40, 0});
  // Ten times larger about its own centre at 40, it reaches from -10 to 90 and so covers the
  // middle.
  scaled->transform()->SetLocalScale(Vector3(10, 10, 1));
  Add("Far", main, {10, 10}, {300, 0});
  Add<NonDrawing>("Catcher", main, {50, 50});
  GameObject* nested = Make("Nested", main);
  nested->AddComponent<Canvas>();
  // This canvas has no raycaster of its own, yet Badge is expected among the hits. Its own order
  // of 10 puts it ahead of the popup canvas with 5, though its parent has 0.
  nested->GetComponent<Canvas>()->overrideSorting = true;
  nested->GetComponent<Canvas>()->SetSortingOrder(10);
  Add("Badge", nested, {50, 50});
  GameObject* popup = CanvasObject("Popups", 5);
  Add("Popup", popup, {50, 50});

  // Canvases come by sorting order, 10, 5, then 0. Within Main, later siblings come first and a
  // child comes before its parent, so Button precedes Panel.
  EXPECT_EQ(HitNames(center), (std::vector<std::string>{"Badge", "Popup", "Catcher", "Scaled",
                                                        "Turned", "Button", "Panel", "Back"}));
  // At 120 to the right, Scaled has ended at 90 and Button at 50, while Panel reaches 150, Back
  // 200 and Turned 300.
  EXPECT_EQ(HitNames(Vector2(960 + 120, 540)),
            (std::vector<std::string>{"Turned", "Panel", "Back"}));
  EXPECT_TRUE(HitNames(Vector2(5, 5)).empty());

  // Switching a canvas off takes its graphics out.
  popup->GetComponent<Canvas>()->SetEnabled(false);
  // The eight hits from before, less Popup.
  EXPECT_EQ(HitNames(center).size(), 7u);
}

TEST_F(EventSystemTest, CameraCanvasesAreCastThroughTheirCamera) {
  Make("EventSystem")->AddComponent<EventSystem>();
  GameObject* camGo = Make("EffectCam");
  auto* cam = camGo->AddComponent<Camera>();
  camGo->transform()->SetPosition(Vector3(0, 0, -10));
  GameObject* book = CanvasObject("Book", 0);
  auto* canvas = book->GetComponent<Canvas>();
  canvas->renderMode = RenderMode::ScreenSpaceCamera;
  canvas->worldCamera = cam;
  canvas->planeDistance = 10;
  Image* left = Add("LeftPage", book, {400, 400}, {-300, 0});
  // The frame lets the canvas take its place in front of the camera before points on it are
  // projected.
  StepFrames(1);
  // The canvas fills the view 10 units in front of the camera.
  EXPECT_NEAR(book->transform()->position().z, 0.0f, 1e-4f);
  EXPECT_EQ(canvas->eventCamera(), cam);

  // A round trip: a point on the page is projected to the screen, must hit the page there, and is
  // then turned back into the same local point. Float error in the projection is why the last
  // checks allow 0.05.
  const Vector3 onPage = left->transform()->TransformPoint(Vector3(50, 20, 0));
  const Vector3 screen = cam->WorldToScreenPoint(onPage);
  EXPECT_EQ(HitNames(Vector2(screen.x, screen.y)), (std::vector<std::string>{"LeftPage"}));
  // The page spans x -500 to -100 from the middle of the canvas, so the centre stays free.
  EXPECT_TRUE(HitNames(center).empty());
  Vector2 local;
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(
      left->rectTransform(), Vector2(screen.x, screen.y), canvas->eventCamera(), local));
  EXPECT_NEAR(local.x, 50.0f, 0.05f);
  EXPECT_NEAR(local.y, 20.0f, 0.05f);
}

TEST_F(EventSystemTest, RaycastingAllocatesNothingOnceWarm) {
  Make("EventSystem")->AddComponent<EventSystem>();
  GameObject* main = CanvasObject("Main", 0);
  // The centres lie 0 to 19 to the right and each item reaches 50 to either side, so all 200 cover
  // the tested point.
  for (int i = 0; i < 200; ++i) Add("Item", main, {100, 100}, {static_cast<float>(i % 20), 0});
  PointerEventData pointer(EventSystem::current());
  pointer.position = center;
  std::vector<RaycastResult> hits;
  // Room for more than the 200 hits, so the list itself never has to grow while allocations are
  // counted.
  hits.reserve(256);
  // An uncounted cast and frame come first, so that buffers filled on first use are already there.
  EventSystem::current()->RaycastAll(pointer, hits);
  StepFrames(1);

  test::AllocationScope scope;
  for (int i = 0; i < 10; ++i) {
    StepFrames(1);
    EventSystem::current()->RaycastAll(pointer, hits);
  }
  EXPECT_EQ(scope.count(), 0u);
  EXPECT_EQ(hits.size(), 200u);
}

TEST_F(EventSystemTest, WithoutAnEventSystemThereIsNoCurrentOne) {
  CanvasObject("Main", 0);
  EXPECT_EQ(EventSystem::current(), nullptr);
  GameObject* first = Make("First");
  first->AddComponent<EventSystem>();
  GameObject* second = Make("Second");
  second->AddComponent<EventSystem>();
  EXPECT_EQ(EventSystem::current()->gameObject(), first);
  // With two systems the first one stays current until it is switched off; then the other takes
  // over.
  first->SetActive(false);
  EXPECT_EQ(EventSystem::current()->gameObject(), second);
}

TEST_F(EventSystemTest, OverlayCanvasFollowsTheScreen) {
  GameObject* main = CanvasObject("Main", 0);
  auto* rt = main->GetComponent<RectTransform>();
  // The canvas has the screen's size and centre as soon as it is added, without a frame.
  EXPECT_EQ(rt->sizeDelta(), Vector2(1920, 1080));
  EXPECT_EQ(main->transform()->position(), Vector3(960, 540, 0));
  Screen::SetResolution(800, 600);
  main->GetComponent<Canvas>()->SetScaleFactor(2.0f);
  StepFrames(1);
  // The scale divides the size: 800 / 2 by 600 / 2, and the object's scale of 2 brings it back to
  // the full screen.
  EXPECT_EQ(rt->sizeDelta(), Vector2(400, 300));
  EXPECT_EQ(main->transform()->localScale(), Vector3(2, 2, 2));
}

TEST_F(EventSystemTest, DirtyGraphicsAreRebuiltOnceInTheRenderPhase) {
  GameObject* main = CanvasObject("Main", 0);
  auto* catcher = Add<NonDrawing>("Catcher", main, {50, 50});
  Image* image = Add("Image", main, {50, 50});
  StepFrames(1);
  // A graphic that produces no vertices still counts as rebuilt.
  EXPECT_EQ(catcher->rebuildCount(), 1);
  EXPECT_EQ(catcher->vertexCount(), 0);
  EXPECT_EQ(image->vertexCount(), 4);

  image->SetColor(Color::red);
  image->SetColor(Color::blue);
  EXPECT_TRUE(image->verticesDirty());
  // The first of the two frames does the rebuild and the second finds nothing to do.
  StepFrames(2);
  EXPECT_EQ(image->rebuildCount(), 2) << "two changes, one rebuild";
  EXPECT_FALSE(image->verticesDirty());

  // A graphic switched off waits and is rebuilt once it is on again.
  image->SetEnabled(false);
  // The change made while switched off is not lost: the rebuild waits until the graphic is on
  // again.
  image->SetColor(Color::green);
  StepFrames(1);
  EXPECT_EQ(image->rebuildCount(), 2);
  image->SetEnabled(true);
  StepFrames(1);
  EXPECT_EQ(image->rebuildCount(), 3);
}

TEST_F(EventSystemTest, PointerClicksReachBoundMethodsOfInteractableButtons) {
  Make("EventSystem")->AddComponent<EventSystem>();
  GameObject* main = CanvasObject("Main", 0);
  Image* face = Add("Start", main, {200, 100});
  auto* button = face->gameObject()->AddComponent<Button>();
  // The label is a graphic too and lies in front of the button's face, so at the centre it is what
  // gets hit first.
  Add("Label", face->gameObject(), {50, 20});
  auto* receiver = Make("Menu")->AddComponent<Receiver>();
  button->onClick.AddPersistentListener(receiver, "Clicked");
  int runtimeClicks = 0;
  button->onClick.AddListener([&] { ++runtimeClicks; });

  // A tap on the label (a child) clicks the button.
  InputDriver::Tap(center);
  StepFrames(3);
  EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Clicked"}));
  EXPECT_EQ(runtimeClicks, 1);

  // Pressed on it, released beside it: no click.
  InputDriver::Press(center);
  StepFrames(1);
  // The button covers 860 to 1060 by 490 to 590, so this point is well outside it.
  InputDriver::Release(Vector2(10, 10));
  StepFrames(2);
  EXPECT_EQ(receiver->calls.size(), 1u);

  button->interactable = false;
  EXPECT_FALSE(EventSystem::Click(face->gameObject()));
  button->interactable = true;
  // The group sits on the canvas, above the button, and blocks it although the button's own flag
  // is on again.
  main->AddComponent<CanvasGroup>()->interactable = false;
  EXPECT_FALSE(EventSystem::Click(face->gameObject()));
  main->GetComponent<CanvasGroup>()->interactable = true;
  EXPECT_TRUE(EventSystem::Click(face->gameObject()->transform()->GetChild(0)->gameObject()));
  // Only the tap and the last call got through; the two refused clicks left no entry.
  EXPECT_EQ(receiver->calls.size(), 2u);
  EXPECT_FALSE(EventSystem::Click(receiver->gameObject()));
  EXPECT_TRUE(LogContains("no button on 'Menu'"));
}

TEST_F(EventSystemTest, SliderValuesClampRoundAndNotifyBindings) {
  Make("EventSystem")->AddComponent<EventSystem>();
  GameObject* main = CanvasObject("Main", 0);
  Image* track = Add("Volume", main, {200, 20});
  auto* slider = track->gameObject()->AddComponent<Slider>();
  auto* receiver = Make("Sound")->AddComponent<Receiver>();
  slider->onValueChanged.AddPersistentListener(receiver, "Volume");
  // This listener gets the fixed text "master" at each change instead of the slider's value.
  // Listeners run in the order they were added, which gives the alternating list below.
  slider->onValueChanged.AddPersistentListener(receiver, "Named", MessageArg::String("master"));

  slider->SetValue(0.25f);
  slider->SetValue(0.25f);  // unchanged: no call
  // The value is clamped to the slider's maximum, 1 at this point, and listeners receive the
  // clamped value.
  slider->SetValue(7.0f);
  EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Volume 0.250000", "Named master",
                                                       "Volume 1.000000", "Named master"}));
  slider->SetValueWithoutNotify(0.5f);
  EXPECT_FLOAT_EQ(slider->value(), 0.5f);
  EXPECT_EQ(receiver->calls.size(), 4u);

  receiver->calls.clear();
  slider->SetMaxValue(10.0f);
  slider->SetWholeNumbers(true);
  slider->SetValue(2.5f);
  EXPECT_FLOAT_EQ(slider->value(), 2.0f) << "halves round to even";

  // A press three quarters along the track sets the value there, a drag moves it.
  receiver->calls.clear();
  slider->SetWholeNumbers(false);
  // The track is 200 wide about x 960, so it starts at 860. A press at 1010 is 150 along it: 0.75
  // of the range 0 to 10 is 7.5.
  InputDriver::Press(Vector2(960 + 50, 540));
  StepFrames(1);
  EXPECT_FLOAT_EQ(slider->value(), 7.5f);
  // The drag goes to the left end of the track, the minimum.
  InputDriver::Move(Vector2(960 - 100, 540));
  StepFrames(1);
  EXPECT_FLOAT_EQ(slider->value(), 0.0f);
  InputDriver::Release(Vector2(960 - 100, 540));
  StepFrames(1);
  EXPECT_TRUE(EventSystem::SetSliderValue(track->gameObject(), 4.0f));
  EXPECT_FLOAT_EQ(slider->value(), 4.0f);
}

TEST_F(EventSystemTest, ImageNativeSizeUsesTheSpritePixels) {
  GameObject* main = CanvasObject("Main", 0);
  Image* image = Add("Poster", main, {10, 10});
  auto tex = std::make_shared<Texture2D>(256, 128);
  // At 200 pixels per unit the native size is half the pixel size, so 256x128 gives 128x64 and
  // replaces the 10x10 set before.
  image->SetSprite(Sprite::Create(tex, Rect(0, 0, 256, 128), Vector2(0.5f, 0.5f), 200.0f));
  image->SetNativeSize();
  EXPECT_EQ(image->rectTransform()->rect().size(), Vector2(128, 64));
}

}  // namespace
