/*
 * Checks how a camera composed for one screen shape is fitted to another, and how clock handles
 * are placed from the fitted view. Most tests build an inactive camera with MakeFitted, then
 * either activate it, which runs the fit, or call FOV, Size or AdjustCam directly. The rule under
 * test keeps the composed width by scaling the height by reference aspect over device aspect, with
 * the device aspect capped at 16:9.
 */
#include "framework/cameras/fov_adjust.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera/camera.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "tests/support/engine_test.h"

namespace game::testing {
namespace {

using namespace engine;

constexpr float k16x9 = 16.0f / 9.0f;
constexpr float k4x3 = 4.0f / 3.0f;
constexpr float k21x9 = 21.0f / 9.0f;

class FovAdjustTest : public test::EngineTest {
 protected:
  // A camera of the device's shape with an FovAdjust composed for the reference shape;
  // made inactive so the fitting waits for Enable.
  FovAdjust* MakeFitted(const char* name, bool ortho, float refAspect, float deviceAspect,
                        GameObject* parent = nullptr) {
    GameObject* go = Make(name, parent);
    // Has to come before FovAdjust is added, or the fit could run before the fields below are set.
    go->SetActive(false);
    auto* cam = go->AddComponent<Camera>();
    cam->SetAspect(deviceAspect);
    auto* fit = go->AddComponent<FovAdjust>();
    fit->orthographic = ortho;
    // The expected numbers in the tests are worked out from these 30 degrees and size 5.
    fit->defaultFov = 30;
    fit->defaultSize = 5;
    fit->defaultAspect = refAspect;
    return fit;
  }
};

TEST_F(FovAdjustTest, EnablingFitsTheCameraToTheScreenShape) {
  struct Case {
    const char* what;
    bool ortho;
    float refAspect, deviceAspect;
    float expected;  // field of view in degrees, or orthographic size
  };
  // An orthographic size scales directly: 5 * (16/9) / (4/3) is about 6.67. A field of view scales
  // through the tangent of its half angle: tan(15°) * 4/3 is about 0.357, whose arctangent is
  // 19.66°, so 39.32° in all. On 21:9 the device counts as 16:9 and the view stays at 30.
  for (Case c : {
           Case{"reference shape", false, k16x9, k16x9, 30},
           Case{"narrower screen sees more height", false, k16x9, k4x3, 39.320121f},
           Case{"wider than 16:9 keeps the 16:9 framing", false, k16x9, k21x9, 30},
           Case{"narrow reference at its own shape", false, k4x3, k4x3, 30},
           Case{"narrow reference on 16:9 sees less height", false, k4x3, k16x9, 22.725831f},
           Case{"wide reference: the 16:9 floor wins", false, 2.2f, k16x9, 36.689713f},
           Case{"portrait", false, k16x9, 0.5f, 87.225302f},
           Case{"ortho reference shape", true, k16x9, k16x9, 5},
           Case{"ortho narrower screen", true, k16x9, k4x3, 5 * k16x9 / k4x3},
           Case{"ortho wider screen", true, k16x9, k21x9, 5},
           Case{"ortho wide reference", true, 2.2f, k16x9, 5 * 2.2f / 1.7777778f},
       }) {
    FovAdjust* fit = MakeFitted("Cam", c.ortho, c.refAspect, c.deviceAspect);
    Camera* cam = fit->Cam();
    // Start values that no case expects, so a fit that did nothing, or that wrote to the wrong
    // projection, shows up.
    cam->SetFieldOfView(60);
    cam->SetOrthographicSize(1);
    fit->gameObject()->SetActive(true);
    if (c.ortho) {
      EXPECT_NEAR(cam->orthographicSize(), c.expected, 1e-4f) << c.what;
      EXPECT_FLOAT_EQ(cam->fieldOfView(), 60) << c.what << ": the other projection stays";
    } else {
      EXPECT_NEAR(cam->fieldOfView(), c.expected, 1e-3f) << c.what;
      EXPECT_FLOAT_EQ(cam->orthographicSize(), 1) << c.what;
    }
    fit->gameObject()->SetActive(false);
  }
}

TEST_F(FovAdjustTest, AtTheReferenceShapeTheComposedValuesComeBackExactly) {
  // 16:9 and narrower references: the 16:9 floor never wins there.
  const float aspects[] = {0.5f, 0.75f, 1.0f, k4x3, 1.5f, 1.6f, k16x9, 1.7777778f};
  const float fovs[] = {24, 27.3f, 30, 37.5f, 45, 60, 90};
  const float sizes[] = {1, 3.3f, 5, 7.25f, 10.1f};
  for (float aspect : aspects) {
    FovAdjust* fit = MakeFitted("Cam", false, aspect, aspect);
    for (float fov : fovs) {
      fit->defaultFov = fov;
      // Exact equality: a trip through tangent and arctangent that loses the last bit fails here.
      // The defaults change between calls, so the result must be worked out afresh each time.
      EXPECT_EQ(fit->FOV(), fov) << "aspect " << aspect;
    }
    for (float size : sizes) {
      fit->defaultSize = size;
      EXPECT_EQ(fit->Size(), size) << "aspect " << aspect;
    }
  }
}

TEST_F(FovAdjustTest, NarrowScreensKeepTheComposedHorizontalView) {
  FovAdjust* fit = MakeFitted("Cam", false, k16x9, k16x9);
  // Half the visible width at distance 1, about 0.476. At aspect 1 that takes a field of view near
  // 51 degrees, against 30 at 16:9. The loop stops at 16:9 because wider screens show more width.
  const float halfWidth = k16x9 * std::tan(15 * Mathf::Deg2Rad);
  for (float aspect : {1.0f, k4x3, 1.6f, k16x9}) {
    fit->Cam()->SetAspect(aspect);
    EXPECT_NEAR(aspect * std::tan(fit->FOV() / 2 * Mathf::Deg2Rad), halfWidth, 1e-5f) << aspect;
  }
}

TEST_F(FovAdjustTest, FitsOncePerEnabling) {
  FovAdjust* fit = MakeFitted("Cam", false, k16x9, k16x9);
  Camera* cam = fit->Cam();
  fit->gameObject()->SetActive(true);
  cam->SetAspect(k4x3);
  StepFrames(3);
  EXPECT_FLOAT_EQ(cam->fieldOfView(), 30) << "a later change of shape is not followed";
  // Switching the component off and on is enough to fit again, this time to the 4:3 shape set
  // above.
  fit->SetEnabled(false);
  fit->SetEnabled(true);
  EXPECT_NEAR(cam->fieldOfView(), 39.320121f, 1e-3f);
}

TEST_F(FovAdjustTest, AdjustAllSubCamsReachesChildrenAndItself) {
  FovAdjust* root = MakeFitted("Root", false, k16x9, k4x3);
  FovAdjust* child = MakeFitted("Child", true, k16x9, k4x3, root->gameObject());
  // Both inactive: AdjustCam reaches cameras that are not shown yet.
  root->Cam()->SetFieldOfView(60);
  child->Cam()->SetOrthographicSize(1);
  root->AdjustCam(false);
  EXPECT_NEAR(root->Cam()->fieldOfView(), 39.320121f, 1e-3f);
  EXPECT_FLOAT_EQ(child->Cam()->orthographicSize(), 1) << "false adjusts only itself";
  // Put back to 60 so that the second call has to fit the root again and not just the child.
  root->Cam()->SetFieldOfView(60);
  root->AdjustCam(true);
  EXPECT_NEAR(root->Cam()->fieldOfView(), 39.320121f, 1e-3f);
  EXPECT_NEAR(child->Cam()->orthographicSize(), 5 * k16x9 / k4x3, 1e-4f);
}

TEST_F(FovAdjustTest, WithoutACameraTheDefaultsStandAndTheObjectIsNamed) {
  GameObject* go = Make("NoCam");
  auto* fit = go->AddComponent<FovAdjust>();
  fit->defaultFov = 27;
  fit->defaultSize = 3;
  // With no camera there is no device shape to scale by, so both come back unscaled.
  EXPECT_FLOAT_EQ(fit->FOV(), 27);
  EXPECT_FLOAT_EQ(fit->Size(), 3);
  fit->AdjustCam(true);
  EXPECT_TRUE(LogContains("NoCam"));
}

TEST_F(FovAdjustTest, SetDefaultValuesTakesTheCameraAsComposed) {
  FovAdjust* fit = MakeFitted("Cam", false, 1, 1);
  Camera* cam = fit->Cam();
  // Each value differs from what MakeFitted put in the matching field, so a setting that is not
  // copied is noticed. The object stays inactive, so no fit changes the camera in between.
  cam->SetOrthographic(true);
  cam->SetOrthographicSize(7);
  cam->SetFieldOfView(45);
  cam->SetAspect(1.5f);
  fit->SetDefaultValues();
  EXPECT_TRUE(fit->orthographic);
  EXPECT_FLOAT_EQ(fit->defaultSize, 7);
  EXPECT_FLOAT_EQ(fit->defaultFov, 45);
  EXPECT_FLOAT_EQ(fit->defaultAspect, 1.5f);
}

TEST_F(FovAdjustTest, ClockHandlesFollowTheFittedView) {
  struct Case {
    float fov;  // the fitted view: a 16:9 scene on a 16:9 screen keeps it
    float lerp;
  };
  // The handles move linearly from 24 to 32 degrees and stop at either end. At 28, halfway, the
  // minute handle is at y = 2 and the hour handle at x = 0, z = 4.
  for (Case c : {Case{20, 0}, Case{24, 0}, Case{28, 0.5f}, Case{32, 1}, Case{40, 1}}) {
    FovAdjust* fit = MakeFitted("Cam", false, k16x9, k16x9);
    fit->defaultFov = c.fov;
    GameObject* hands = Make("Hands");
    hands->SetActive(false);
    auto* clock = hands->AddComponent<FOVClockHandles>();
    // The adjust's object is never activated here, so the handles cannot count on its camera
    // having been fitted on enabling.
    clock->adjust = fit;
    Transform* minute = Make("Minute")->transform();
    Transform* hour = Make("Hour")->transform();
    clock->handles = {{minute, {0, 0, 0}, {0, 4, 0}},
                      {nullptr, {}, {}},  // a missing object is skipped
                      {hour, {2, 0, 0}, {-2, 0, 8}}};
    // The handles are placed on activation, so the list and the adjust must be filled in before
    // this.
    hands->SetActive(true);
    EXPECT_NEAR(minute->localPosition().y, 4 * c.lerp, 1e-4f) << c.fov;
    EXPECT_NEAR(hour->localPosition().x, 2 - 4 * c.lerp, 1e-4f) << c.fov;
    EXPECT_NEAR(hour->localPosition().z, 8 * c.lerp, 1e-4f) << c.fov;
  }
}

TEST_F(FovAdjustTest, ClockHandlesWithoutAnAdjustStayAndNameTheObject) {
  Transform* minute = Make("Minute")->transform();
  // Off the path between the handle's two end points, so any placement at all would show.
  minute->SetLocalPosition({1, 1, 1});
  GameObject* hands = Make("Hands");
  hands->SetActive(false);
  auto* clock = hands->AddComponent<FOVClockHandles>();
  clock->handles = {{minute, {0, 0, 0}, {0, 4, 0}}};
  hands->SetActive(true);
  EXPECT_EQ(minute->localPosition(), Vector3(1, 1, 1));
  EXPECT_TRUE(LogContains("Hands"));
}

}  // namespace
}  // namespace game::testing
