/*
 * Opens a title scene holding one 400 by 400 catcher on a canvas and checks both sides of it: its
 * rebuild yields no geometry, yet the UI ray cast reports it under the pointer. The scene is
 * described in a callback, so the two captured pointers stay null until the title is opened.
 */
#include "interface/non_drawing_graphic.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"
#include "framework/input/ui_manager.h"
#include "tests/interface/title_fixture.h"

namespace game::testing {
namespace {

// An overlay canvas whose only graphic is the invisible catcher in the middle.
class NonDrawingGraphicTest : public TitleTest {};

TEST_F(NonDrawingGraphicTest, DrawsNothingYetIsHitByTheUIRayCast) {
  GameObject* catcherObject = nullptr;
  NonDrawingGraphic* catcher = nullptr;
  build = [&](SceneBuilder& b) {
    b.Object("EventSystem").Add<EventSystem>();
    SceneNode canvas = b.Object("Canvas");
    canvas.Add<RectTransform>();
    canvas.Add<Canvas>();
    canvas.Add<GraphicRaycaster>();
    SceneNode node = canvas.Child("Catcher");
    catcherObject = node;
    node.Add<RectTransform>([](RectTransform& r) { r.SetSizeDelta({400, 400}); });
    catcher = node.Add<NonDrawingGraphic>();
  };
  OpenTitle();
  StepFrames(1);
  // Dirtied by hand first, so the zero counts come from a rebuild that was really asked for.
  catcher->SetAllDirty();
  catcher->Rebuild();
  EXPECT_EQ(catcher->vertexCount(), 0);
  EXPECT_EQ(catcher->indexCount(), 0);
  EXPECT_FALSE(catcher->verticesDirty()) << "a change asks for no rebuild";

  InputDriver::Move(Vector2(960, 540));
  StepFrames(1);
  UIManager::UIRaycast();
  EXPECT_TRUE(UIManager::PointAt(catcherObject));
}

}  // namespace
}  // namespace game::testing
