/*
 * Checks how a camera maps points between screen, viewport and world space, which camera counts as
 * the main one, and when the after-render hooks run. The fixture fixes the screen at 1280 by 720,
 * and the expected pixels and aspects are worked out from that size. Cameras are built through one
 * helper that places, turns and optionally tags the object. The projection tests call the camera
 * directly, while the hook test needs a stepped frame, since that is when rendering calls the
 * listeners and components.
 */
#include "engine/camera/camera.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/screen/screen.h"
#include "tests/support/engine_test.h"

namespace {

using engine::Camera;
using engine::Quaternion;
using engine::Vector3;

class CameraTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Screen::SetResolution(1280, 720);
  }
  Camera* MakeCamera(const std::string& name, Vector3 position, Quaternion rotation,
                     bool main = true) {
    engine::GameObject* go = Make(name);
    // Without the tag a camera still renders and is listed, but it is not a candidate for the main
    // camera.
    if (main) go->SetTag("MainCamera");
    go->transform()->SetPosition(position);
    go->transform()->SetRotation(rotation);
    return go->AddComponent<Camera>();
  }
};

void ExpectNear(const Vector3& a, const Vector3& b, float tolerance) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_F(CameraTest, ScreenAndWorldRoundTripInBothProjections) {
  struct Pose {
    Vector3 position;
    Quaternion rotation;
  };
  const std::vector<Pose> poses = {
      {{0, 0, -10}, Quaternion::identity},
      {{3, -2, 5}, Quaternion::Euler(20, 135, 10)},
  };
  // The screen centre, two opposite corners and an off-centre point, at depths from 0.5 to 200, so
  // that errors growing with depth or distance from the centre show up.
  const std::vector<Vector3> screenPoints = {
      {640, 360, 10}, {0, 0, 0.5f}, {1280, 720, 200}, {100, 600, 3}};
  Camera* cam = MakeCamera("Cam", {}, Quaternion::identity);
  for (bool ortho : {false, true}) {
    cam->SetOrthographic(ortho);
    cam->SetOrthographicSize(4);
    for (const Pose& pose : poses) {
      cam->transform()->SetPosition(pose.position);
      cam->transform()->SetRotation(pose.rotation);
      for (const Vector3& s : screenPoints) {
        SCOPED_TRACE(std::string(ortho ? "ortho " : "perspective ") + std::to_string(s.x) + "," +
                     std::to_string(s.y) + "," + std::to_string(s.z));
        const Vector3 world = cam->ScreenToWorldPoint(s);
        // Depth is the distance along the camera's forward axis.
        EXPECT_NEAR(Vector3::Dot(world - pose.position, cam->transform()->forward()), s.z, 1e-3f);
        ExpectNear(cam->WorldToScreenPoint(world), s, 2e-2f);
        // The screen ray passes through the same point.
        const engine::Ray ray = cam->ScreenPointToRay(s);
        const Vector3 toPoint = world - ray.origin;
        // The cross product is zero when the point lies on the ray's line. Its rounding error
        // grows with the distance, so the tolerance does too: 0.003 at depth 0.5 and about 0.4 at
        // depth 200.
        ExpectNear(Vector3::Cross(toPoint, ray.direction), Vector3(), 2e-3f * (1 + s.z));
      }
    }
  }
}

TEST_F(CameraTest, ProjectionFollowsFieldOfViewOrSizeAndTheViewport) {
  Camera* cam = MakeCamera("Cam", {0, 0, -10}, Quaternion::identity);
  // Perspective, 90 degrees: the top edge at depth 10 is 10 units up.
  cam->SetFieldOfView(90);
  // Half of 90 degrees is 45, whose tangent is 1, so the half height equals the depth. The camera
  // stands at z -10, which puts depth 10 at z 0.
  ExpectNear(cam->ViewportToWorldPoint({0.5f, 1.0f, 10}), {0, 10, 0}, 1e-4f);
  // The half width is the half height times the aspect: 10 * 1280 / 720, about 17.78.
  ExpectNear(cam->ViewportToWorldPoint({1.0f, 0.5f, 10}), {10 * 1280.0f / 720.0f, 0, 0}, 1e-3f);
  EXPECT_FLOAT_EQ(cam->ScreenPointToRay({640, 360, 0}).direction.z, 1.0f);
  // Orthographic: the half height is the size, whatever the depth.
  cam->SetOrthographic(true);
  cam->SetOrthographicSize(3);
  // Pixel row 720 is the top edge, so y is the size, 3. Depth 42 from z -10 gives z 32.
  ExpectNear(cam->ScreenToWorldPoint({640, 720, 42}), {0, 3, 32}, 1e-4f);
  // A viewport on the right half: its own pixels, aspect and viewport space.
  cam->SetRect({0.5f, 0, 0.5f, 1});
  EXPECT_EQ(cam->pixelWidth(), 640);
  EXPECT_EQ(cam->pixelHeight(), 720);
  EXPECT_FLOAT_EQ(cam->aspect(), 640.0f / 720.0f);
  // The viewport starts at pixel 640 and is 640 wide, so pixel 960 is 320 into it, which is 0.5.
  ExpectNear(cam->ScreenToViewportPoint({960, 360, 1}), {0.5f, 0.5f, 1}, 1e-6f);
  cam->SetAspect(2);
  EXPECT_EQ(cam->aspect(), 2.0f);
  // A set aspect overrides the one derived from the viewport until it is reset.
  cam->ResetAspect();
  EXPECT_FLOAT_EQ(cam->aspect(), 640.0f / 720.0f);
}

TEST_F(CameraTest, MatricesAgreeWithThePointConversions) {
  Camera* cam = MakeCamera("Cam", {1, 2, -3}, Quaternion::Euler(10, -30, 5));
  const Vector3 world(2, 1, 8);
  for (bool ortho : {false, true}) {
    cam->SetOrthographic(ortho);
    const engine::Vector4 clip = cam->projectionMatrix() * cam->worldToCameraMatrix() *
                                 engine::Vector4(world.x, world.y, world.z, 1);
    const Vector3 viewport = cam->WorldToViewportPoint(world);
    // After the divide by w, clip space runs from -1 to 1 while viewport space runs from 0 to 1,
    // hence the scaling: viewport 0.5 matches clip 0.
    EXPECT_NEAR(clip.x / clip.w, viewport.x * 2 - 1, 1e-4f);
    EXPECT_NEAR(clip.y / clip.w, viewport.y * 2 - 1, 1e-4f);
    // Camera space looks down -z.
    EXPECT_NEAR(cam->worldToCameraMatrix().MultiplyPoint3x4(world).z, -viewport.z, 1e-4f);
  }
}

TEST_F(CameraTest, BadPointsGiveAForwardRayAndALog) {
  Camera* cam = MakeCamera("Eye", {0, 0, 0}, Quaternion::Euler(0, 90, 0));
  const engine::Ray r = cam->ScreenPointToRay({std::nanf(""), 5, 0});
  // A turn of 90 degrees about y takes forward from +z to +x, so the fallback ray follows the
  // camera's rotation and not the world's z axis.
  ExpectNear(r.direction, {1, 0, 0}, 1e-6f);
  EXPECT_TRUE(LogContains("Camera 'Eye'"));
  // A point in the camera's own plane stays finite.
  const Vector3 s = cam->WorldToScreenPoint({0, 1, 0});
  EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y));
}

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCameraOnAnActiveObject) {
  Camera* side = MakeCamera("Side", {}, Quaternion::identity, false);
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* a = MakeCamera("A", {}, Quaternion::identity);
  Camera* b = MakeCamera("B", {}, Quaternion::identity);
  EXPECT_EQ(Camera::main(), a);
  a->SetEnabled(false);
  EXPECT_EQ(Camera::main(), b);
  b->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  a->SetEnabled(true);  // enabled again: it comes after the side camera, still the only main
  EXPECT_EQ(Camera::main(), a);
  EXPECT_EQ(Camera::allCamerasCount(), 2);
  // B is missing because its object is inactive. A was enabled again last, so it is listed behind
  // the side camera, which was there throughout.
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{side, a}));
}

struct PostRenderProbe : engine::Component, engine::IPostRender {
  // Must be set before a frame is stepped; the hook uses it without a null check.
  std::vector<std::string>* calls = nullptr;
  void OnPostRender(Camera& cam) override {
    calls->push_back("component " + cam.gameObject()->name());
  }
};

TEST_F(CameraTest, AfterRenderHooksRunPerCameraInDepthOrder) {
  std::vector<std::string> calls;
  Camera* front = MakeCamera("Front", {}, Quaternion::identity);
  Camera* back = MakeCamera("Back", {}, Quaternion::identity, false);
  Camera* off = MakeCamera("Off", {}, Quaternion::identity, false);
  front->SetDepth(5);
  back->SetDepth(-1);
  off->SetEnabled(false);
  front->gameObject()->AddComponent<PostRenderProbe>()->calls = &calls;
  int second = 0;
  // Captures the second listener's id by reference, because that id is assigned only after this
  // registration. It is valid by the time the frame runs the listener.
  const int first = Camera::AddPostRenderListener([&](Camera& cam) {
    calls.push_back("first " + cam.gameObject()->name());
    Camera::RemovePostRenderListener(second);  // removing during dispatch is safe
  });
  second = Camera::AddPostRenderListener(
      [&](Camera& cam) { calls.push_back("second " + cam.gameObject()->name()); });
  StepFrames(1);
  // The dispatch under way keeps its listeners; the next camera's sees the removal.
  EXPECT_EQ(calls, (std::vector<std::string>{"first Back", "second Back", "component Front",
                                             "first Front"}));
  calls.clear();
  Camera::RemovePostRenderListener(first);
  StepFrames(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"component Front"}));
}

}  // namespace
