// The test and trailer cameras.
#include <gtest/gtest.h>

#include "devtools/camera_ext.h"
#include "devtools/camtest.h"
#include "devtools/char_move.h"
#include "devtools/editor_cam_controll.h"
#include "devtools/hfov_test.h"
#include "devtools/raven_cam.h"
#include "devtools/tower_cam.h"
#include "devtools/trailer_cam.h"
#include "devtools/vesna_cam.h"
#include "engine/camera/camera.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/platform/application.h"
#include "framework/clock/clock.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using namespace engine;

// Adds nothing of its own. It names the suite and serves as the base of the trailer camera's
// fixture.
class TestCamerasTest : public test::EngineTest {};

// The trailer camera drives the clock's minuteAngle and turns along with it. With these settings a
// run starts at 30, keeps 100 degrees a second up to 200 and brakes from there to 300.
class TrailerCamTest : public TestCamerasTest {
 protected:
  void SetUp() override {
    TestCamerasTest::SetUp();
    clock = Make("Clock")->AddComponent<Clock>();
    cam = Make("Trailer")->AddComponent<TrailerCam>();
    cam->clock = clock;
    cam->turnSpeed = 100;
    cam->startAngle = 30;
    cam->breakStartAngle = 200;
    cam->stopAngle = 300;
  }
  // The raw angle carries whole turns, and this drops them: 2550 becomes 30.
  float Within() const { return Mathf::Repeat(clock->minuteAngle, 360); }
  Clock* clock = nullptr;
  TrailerCam* cam = nullptr;
};

TEST_F(TrailerCamTest, TurnsAtFullSpeedThenBrakesToAHaltAtTheStopAngle) {
  InputDriver::Key("space");
  StepFrames(1);
  EXPECT_EQ(cam->call, 1);
  // A run starts 2520 degrees, seven whole turns, above startAngle. The frame that sees the key
  // already takes the first step.
  EXPECT_NEAR(clock->minuteAngle, 30 + 2520 + 100 * kFrame, 1e-3f);
  StepSeconds(1);
  EXPECT_NEAR(Within(), 30 + 100 * (1 + kFrame), 0.01f);  // full speed before braking
  float last = Within();
  // Larger than a real step, so the first braking step has nothing to fail against.
  float lastStep = 1000;
  // The bound of 20 seconds at 32 frames each ends the loop if the camera never halts.
  for (int i = 0; i < 32 * 20 && LogCount("halted") == 0; ++i) {
    StepFrames(1);
    // A plain difference is enough because the run stays between 30 and 300 and does not cross
    // 360.
    const float step = Within() - last;
    if (last >= 200) {
      EXPECT_LE(step, lastStep + 1e-4f);  // braking: every step no longer than the one before
      lastStep = step;
    }
    last = Within();
  }
  ASSERT_TRUE(LogContains("TrailerCam: halted at 300.0"));
  // The stop angle is approached from below and not overshot, with less than 0.1 degree left.
  EXPECT_LT(Within(), 300);
  EXPECT_GT(Within(), 299.9f);
  EXPECT_NEAR(cam->transform()->localEulerAngles().y, Mathf::Repeat(clock->minuteAngle, 360),
              0.01f);
  const float halted = clock->minuteAngle;
  StepFrames(10);
  // Compared exactly, so even a tiny leftover movement after the halt fails.
  EXPECT_EQ(clock->minuteAngle, halted);
}

TEST_F(TrailerCamTest, ASecondStartEndsTheFirstAndJumpsBackToTheStart) {
  InputDriver::Key("space");
  StepSeconds(1);
  InputDriver::Key("space");
  StepFrames(1);
  EXPECT_EQ(cam->call, 2);
  EXPECT_NEAR(clock->minuteAngle, 30 + 2520 + 100 * kFrame, 1e-3f);  // one run's step only
  StepFrames(1);
  // If the first run were still going, two steps would be added in a frame instead of one.
  EXPECT_NEAR(clock->minuteAngle, 30 + 2520 + 2 * 100 * kFrame, 1e-3f);
  StepSeconds(15);
  // Both runs would have finished by now, so a single message shows that the first was dropped.
  EXPECT_EQ(LogCount("halted"), 1u);
}

TEST_F(TestCamerasTest, TheRavenCameraChasesFromBehindOrLeavesItsCameraAlone) {
  GameObject* go = Make("RavenCam");
  Camera* c = go->AddComponent<Camera>();
  c->SetNearClipPlane(1);
  RavenCam* rc = go->AddComponent<RavenCam>();
  rc->offset = 4;
  rc->yOffset = 1;
  rc->clipClose = 0.2f;
  rc->clipFar = 50;
  go->transform()->SetPosition({7, 7, 7});
  // With no raven in the scene, the camera's place and clip planes must stay as they were set.
  StepFrames(2);
  EXPECT_EQ(go->transform()->position(), Vector3(7, 7, 7));
  EXPECT_EQ(c->nearClipPlane(), 1);

  // The raven appears only after frames without one, so the camera has to keep looking for it.
  GameObject* raven = Make("Raven_Puppet");
  raven->transform()->SetPosition({10, 2, 0});
  raven->transform()->SetRotation(Quaternion::Euler(-30, 90, 0));  // looking up and along x
  StepFrames(1);
  const Vector3 p = go->transform()->position();
  // The raven's heading is flattened before the camera backs off by 4: x = 10 - 4 and y = 2 + 1.
  // Following the upward tilt would give x = 6.54 and y = 1.
  EXPECT_NEAR(p.x, 6, 1e-4f);
  EXPECT_NEAR(p.y, 3, 1e-4f);
  EXPECT_NEAR(p.z, 0, 1e-4f);
  EXPECT_NEAR(go->transform()->forward().x, 1, 1e-4f);
  EXPECT_EQ(c->nearClipPlane(), 0.2f);
  EXPECT_EQ(c->farClipPlane(), 50);
}

TEST_F(TestCamerasTest, TheEditorCameraTurnsToTheNextQuarterEitherWay) {
  // Has to be set before the component is added, because outside the editor it removes itself.
  Application::SetIsEditor(true);
  GameObject* go = Make("EditorCam");
  go->transform()->SetEulerAngles({10, 45, 5});
  EditorCamControll* e = go->AddComponent<EditorCamControll>();
  EXPECT_TRUE(e->setOnce);
  EXPECT_EQ(go->transform()->eulerAngles(), Vector3(0, 0, 0));
  struct Case {
    float y;
    float right;
    float left;
  };
  // Each turn goes to the next multiple of 90 strictly beyond the current yaw, so 90 moves on to
  // 180 or 0 while 45 stops at 90 or 0. Past the ends it wraps: 270 turns right to 0, and 0 turns
  // left to 270.
  for (const Case& c : {Case{0, 90, 270}, Case{45, 90, 0}, Case{90, 180, 0}, Case{269, 270, 180},
                        Case{270, 0, 180}, Case{350, 0, 270}}) {
    go->transform()->SetEulerAngles({10, c.y, 5});
    EditorCamControll::TurnRight90();
    EXPECT_NEAR(go->transform()->eulerAngles().y, c.right, 1e-3f) << c.y;
    EXPECT_NEAR(go->transform()->eulerAngles().x, 0, 1e-3f);
    go->transform()->SetEulerAngles({10, c.y, 5});
    EditorCamControll::TurnLeft90();
    EXPECT_NEAR(go->transform()->eulerAngles().y, c.left, 1e-3f) << c.y;
  }
  go->transform()->SetEulerAngles({0, 359, 0});
  EditorCamControll::TurnRight();
  // A small turn is 2 degrees: 359 + 2 wraps to 1, and two steps back give 357.
  EXPECT_NEAR(go->transform()->eulerAngles().y, 1, 1e-3f);
  EditorCamControll::TurnLeft();
  EditorCamControll::TurnLeft();
  EXPECT_NEAR(go->transform()->eulerAngles().y, 357, 1e-3f);
}

// Needs the editor flag to be off at its start, although the test above switches it on.
TEST_F(TestCamerasTest, TheEditorCameraRemovesItselfOutsideTheEditorAndItsTurnsThenDoNothing) {
  GameObject* go = Make("EditorCam");
  go->AddComponent<EditorCamControll>();
  StepFrames(1);
  EXPECT_EQ(go->GetComponent<EditorCamControll>(), nullptr);
  go->transform()->SetEulerAngles({0, 45, 0});
  // The turns are static calls, so they can still be made once the component is gone and must
  // leave the object alone.
  EditorCamControll::TurnRight90();
  EditorCamControll::TurnLeft();
  EXPECT_NEAR(go->transform()->eulerAngles().y, 45, 1e-3f);
}

TEST_F(TestCamerasTest, HorizontalFieldOfViewFollowsTheAspect) {
  GameObject* go = Make("Cam");
  Camera* c = go->AddComponent<Camera>();
  c->SetFieldOfView(60);
  struct Case {
    float aspect;
    float hfov;
  };
  // The horizontal angle is 2 * atan(tan(30) * aspect) for a vertical 60. At aspect 2 that is 2 *
  // atan(1.1547), about 98.21, and at aspect 1 both angles are equal.
  for (const Case& k : {Case{1, 60}, Case{16.0f / 9, 91.4928f}, Case{2, 98.2132f}}) {
    c->SetAspect(k.aspect);
    EXPECT_NEAR(cameraExt::hFov(*c), k.hfov, 1e-3f) << k.aspect;
  }
  HFOVTest* h = Make("HFOV")->AddComponent<HFOVTest>();
  h->cam = c;
  StepFrames(1);
  // The camera still has the aspect of the last case, 2.
  EXPECT_NEAR(h->hfov, 98.2132f, 1e-3f);
}

TEST_F(TestCamerasTest, CamtestStepsPerFrameWhateverTheFrameTime) {
  camtest* c = Make("camtest")->AddComponent<camtest>();
  c->range = {-2, 2};
  c->speed = 0.25f;
  StepFrames(2, 0.5f);  // long frames: still two steps
  // Steps of 0.25 add up exactly in binary, so t can be compared without a tolerance. Scaled by
  // the frame time, t would be only 0.25 here.
  EXPECT_EQ(c->t, 0.5f);
  // t runs through the range, so 0.5 is halfway from -2 to 2.
  EXPECT_NEAR(c->transform()->position().z, 0, 1e-5f);
  StepFrames(2, 0.001f);
  EXPECT_EQ(c->t, 1.0f);
  EXPECT_NEAR(c->transform()->position().z, 2, 1e-5f);
  StepFrames(4);  // and back
  EXPECT_NEAR(c->transform()->position().z, -2, 1e-5f);
}

TEST_F(TestCamerasTest, TheTowerCameraKeepsItsGoalBetweenZeroAndAThousand) {
  TowerCam* t = Make("Tower")->AddComponent<TowerCam>();
  // At 32 frames a second this is 1000 units a frame. Two frames of input would reach 2000 upwards
  // and then -1000 downwards if the goal were not held in range.
  t->speed = 32000;
  t->adjustSpeed = 32;  // reaches the goal within a frame
  InputDriver::Axis("Vertical", 1, 2);
  StepFrames(2);
  EXPECT_EQ(t->yGoal, 1000);
  EXPECT_EQ(t->transform()->position(), Vector3(0, 1000, 0));
  InputDriver::Axis("Vertical", -1, 2);
  StepFrames(2);
  EXPECT_EQ(t->yGoal, 0);
  EXPECT_EQ(t->smoothY, 0);
}

TEST_F(TestCamerasTest, TheCharacterWalksRelativeToTheMainCameraAndTurnsWhereItGoes) {
  GameObject* camGo = Make("Main Camera");
  camGo->SetTag("MainCamera");
  camGo->AddComponent<Camera>();
  camGo->transform()->SetRotation(Quaternion::Euler(30, 90, 0));  // looking down along +x
  CharMove* m = Make("Vesna")->AddComponent<CharMove>();
  m->speed = 2;
  m->turnSpeed = 32;
  InputDriver::Axis("Vertical", 1, 16);
  StepFrames(16);
  const Vector3 p = m->transform()->position();
  // The camera's tilt must not shorten the walk. Sixteen frames are half a second, so the
  // character covers 1 unit, where an unscaled flattened direction would give only 0.87. It also
  // stays on the ground.
  EXPECT_NEAR(p.x, 2 * 16 * kFrame, 1e-4f);
  EXPECT_NEAR(p.y, 0, 1e-5f);
  EXPECT_NEAR(p.z, 0, 1e-4f);
  EXPECT_NEAR(m->transform()->eulerAngles().y, 90, 0.01f);
}

TEST_F(TestCamerasTest, TheFollowCameraZoomsBetweenItsTwoDistances) {
  GameObject* target = Make("Target");
  GameObject* rig = Make("Rig");
  GameObject* camGo = Make("Cam", rig);
  // The camera is a child of the rig, so its local z is the zoom distance, and the zoom starts
  // from the value found here.
  camGo->transform()->SetLocalPosition({0, 0, -10});
  VesnaCam* v = rig->AddComponent<VesnaCam>();
  v->target = target->transform();
  v->cam = camGo->transform();
  StepFrames(1);
  // The zoom closes a share of 5 * kFrame of the remaining distance in a frame. It nears its goal
  // without quite reaching it, hence the looser tolerance after four seconds.
  EXPECT_NEAR(v->currentZoom, Mathf::Lerp(-10, VesnaCam::kZoomedOut, 5 * kFrame), 1e-4f);
  StepSeconds(4);
  EXPECT_NEAR(camGo->transform()->localPosition().z, VesnaCam::kZoomedOut, 0.01f);
  InputDriver::Key("z");
  StepSeconds(4);
  EXPECT_TRUE(v->zoomed);
  EXPECT_NEAR(camGo->transform()->localPosition().z, VesnaCam::kZoomedIn, 0.01f);
}

}  // namespace
}  // namespace game
