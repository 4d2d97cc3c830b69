/*
 * Checks how anchors, pivot and size delta become a local rect and position, how world corners
 * follow the transform, how a resize reaches children, and how screen points map back into a rect.
 * The fixture's helpers build a small hierarchy, and the results are compared with numbers worked
 * out by hand. Those for the panel rest on its 200x100 size: about its centre pivot its edges lie
 * at x -100 and 100, y -50 and 50.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/camera/camera.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "tests/support/engine_test.h"

namespace {

using namespace engine;

class RectTransformTest : public test::EngineTest {
 protected:
  // A 200x100 panel at the origin, its pivot in the middle.
  RectTransform* Panel() {
    GameObject* go = Make("Panel");
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetSizeDelta(Vector2(200, 100));
    return rt;
  }
  RectTransform* Child(RectTransform* parent, const char* name) {
    return Make(name, parent->gameObject())->AddComponent<RectTransform>();
  }
};

TEST_F(RectTransformTest, RectsFollowAnchorsPivotAndSize) {
  RectTransform* panel = Panel();
  // The local position is the anchor point plus the anchored position, and the rect starts at
  // minus pivot times size. In the top-left case the anchor (0, 1) is the panel's (-100, 50), so
  // adding (5, -5) gives (-95, 45), and pivot (0, 1) starts a 135x45 rect at (0, -45). In the
  // margin case the size is 200 - 20 by 100 - 20.
  struct Case {
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
    Rect rect;  // local, about the pivot
    Vector3 localPosition;
  } cases[] = {
      // Anchored at the centre: the size delta is the size.
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 20}, {10, 5}, {-20, -10, 40, 20}, {10, 5, 0}},
      // Top-left anchor and pivot, as a swatch laid out from the corner.
      {{0, 1}, {0, 1}, {0, 1}, {135, 45}, {5, -5}, {0, -45, 135, 45}, {-95, 45, 0}},
      // Stretched over the parent: size delta 0 fills it.
      {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {-100, -50, 200, 100}, {0, 0, 0}},
      // Stretched with a margin of 10 each side.
      {{0, 0}, {1, 1}, {0, 0}, {-20, -20}, {10, 10}, {0, 0, 180, 80}, {-90, -40, 0}},
  };
  for (const Case& c : cases) {
    RectTransform* rt = Child(panel, "Item");
    rt->SetAnchorMin(c.anchorMin);
    rt->SetAnchorMax(c.anchorMax);
    rt->SetPivot(c.pivot);
    rt->SetSizeDelta(c.sizeDelta);
    rt->SetAnchoredPosition(c.anchored);
    EXPECT_EQ(rt->rect(), c.rect) << c.anchored.x;
    EXPECT_EQ(rt->transform()->localPosition(), c.localPosition) << c.anchored.x;
    // Must read back as set, even where the local position differs from it.
    EXPECT_EQ(rt->anchoredPosition(), c.anchored);
  }
}

TEST_F(RectTransformTest, WorldCornersTurnAndScaleWithTheObject) {
  RectTransform* rt = Panel();
  rt->transform()->SetPosition(Vector3(10, 0, 0));
  rt->transform()->SetLocalScale(Vector3(2, 2, 1));
  std::array<Vector3, 4> corners;
  rt->GetWorldCorners(corners);
  // Corners run clockwise from the bottom left, scaled before they are moved: -100 * 2 + 10 = -190
  // and 100 * 2 + 10 = 210.
  EXPECT_EQ(corners[0], Vector3(-190, -100, 0));
  EXPECT_EQ(corners[1], Vector3(-190, 100, 0));
  EXPECT_EQ(corners[2], Vector3(210, 100, 0));
  EXPECT_EQ(corners[3], Vector3(210, -100, 0));

  rt->transform()->SetLocalEulerAngles(Vector3(0, 0, 90));
  rt->GetWorldCorners(corners);
  // The bottom edge now runs along the turned x axis, still 400 long.
  const Vector3 edge = corners[3] - corners[0];
  const Vector3 xAxis = rt->transform()->TransformVector(Vector3(200, 0, 0));
  EXPECT_NEAR(edge.x, xAxis.x, 1e-3f);
  EXPECT_NEAR(edge.y, xAxis.y, 1e-3f);
  EXPECT_NEAR(edge.magnitude(), 400.0f, 1e-3f);
  // A quarter turn about z carries x onto y, so the whole length shows up in y.
  EXPECT_NEAR(std::abs(edge.y), 400.0f, 1e-3f);
}

TEST_F(RectTransformTest, ResizingAParentKeepsChildrenOnTheirAnchors) {
  RectTransform* panel = Panel();
  RectTransform* corner = Child(panel, "Corner");
  corner->SetAnchorMin(Vector2(1, 1));
  corner->SetAnchorMax(Vector2(1, 1));
  corner->SetAnchoredPosition(Vector2(-10, -10));
  RectTransform* fill = Child(panel, "Fill");
  fill->SetAnchorMin(Vector2(0, 0));
  fill->SetAnchorMax(Vector2(1, 1));
  fill->SetSizeDelta(Vector2(0, 0));
  RectTransform* inner = Child(fill, "Inner");
  inner->SetAnchorMin(Vector2(0, 0));
  inner->SetAnchorMax(Vector2(0, 0));
  inner->SetAnchoredPosition(Vector2(5, 5));

  // Nothing but the panel is written, yet the grandchild has to move too. Half the new size is
  // 200x150, which puts the corner at (200 - 10, 150 - 10) and the inner item at (-200 + 5, -150 +
  // 5).
  panel->SetSizeDelta(Vector2(400, 300));

  EXPECT_EQ(corner->anchoredPosition(), Vector2(-10, -10));
  EXPECT_EQ(corner->transform()->localPosition(), Vector3(190, 140, 0));
  EXPECT_EQ(fill->rect(), Rect(-200, -150, 400, 300));
  EXPECT_EQ(inner->transform()->localPosition(), Vector3(-195, -145, 0));
}

TEST_F(RectTransformTest, ScreenPointsMeetTheRectThroughACameraOrAsAnOverlay) {
  // Overlay: world units are pixels.
  RectTransform* panel = Panel();
  // The panel now covers x 400 to 600 and y 250 to 350, so the two points below fall one pixel
  // inside and one pixel outside its right edge.
  panel->transform()->SetPosition(Vector3(500, 300, 0));
  Vector2 local;
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(panel, Vector2(520, 290),
                                                                       nullptr, local));
  EXPECT_EQ(local, Vector2(20, -10));
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(panel, Vector2(599, 349)));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(panel, Vector2(601, 300)));

  // Through a perspective camera at the origin looking down +z at a page 10 units away.
  GameObject* camGo = Make("Cam");
  auto* cam = camGo->AddComponent<Camera>();
  GameObject* pageGo = Make("Page");
  auto* page = pageGo->AddComponent<RectTransform>();
  page->SetSizeDelta(Vector2(4, 2));
  pageGo->transform()->SetPosition(Vector3(0, 0, 10));
  // A round trip: a known local point goes to the screen and has to come back as itself.
  const Vector3 onPage = pageGo->transform()->TransformPoint(Vector3(1, 0.5f, 0));
  const Vector3 screen = cam->WorldToScreenPoint(onPage);
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(
      page, Vector2(screen.x, screen.y), cam, local));
  EXPECT_NEAR(local.x, 1.0f, 1e-3f);
  EXPECT_NEAR(local.y, 0.5f, 1e-3f);

  // Edge-on to the view: the ray never meets the plane.
  pageGo->transform()->SetLocalEulerAngles(Vector3(0, 90, 0));
  // Marker values, to show that a failed conversion leaves the output untouched.
  local = Vector2(7, 7);
  EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(
      page, Vector2(screen.x, screen.y), cam, local));
  EXPECT_EQ(local, Vector2(7, 7));
}

}  // namespace
