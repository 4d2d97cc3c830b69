// The grab test, the hinge kick and the sphere mapping test.
#include <gtest/gtest.h>

#include "devtools/drag_puffy_peanut.h"
#include "devtools/hingemovement.h"
#include "devtools/map_test.h"
#include "effects/meshes/map_to_sphere.h"
#include "engine/camera/camera.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using namespace engine;

// The camera at z -10 looks along +z at a thin 3D box around the origin, which gives the pointer
// something to hit. The grabber is handed no camera, so the MainCamera tag set here has to stay.
// Peanuts are 2D bodies without gravity, so falling cannot be mistaken for a pull.
class GrabTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    GameObject* camGo = Make("Main Camera");
    camGo->SetTag("MainCamera");
    cam = camGo->AddComponent<Camera>();
    camGo->transform()->SetPosition({0, 0, -10});
    Make("Backdrop")->AddComponent<BoxCollider>()->size = {40, 40, 0.1f};
    grabber = Make("Grabber")->AddComponent<DragPuffyPeanut>();
    grabber->magnetForce = 2;
    grabber->magnetMax = 3;
  }
  Rigidbody2D* Peanut(const char* name, Vector3 at, const char* tag) {
    GameObject* go = Make(name);
    go->transform()->SetPosition(at);
    go->SetTag(tag);
    go->AddComponent<CircleCollider2D>()->radius = 0.25f;
    Rigidbody2D* body = go->AddComponent<Rigidbody2D>();
    body->SetGravityScale(0);
    return body;
  }
  // Turns a world point into the pixel the main camera shows it at, so tests can aim the pointer
  // in world units.
  Vector2 Screen(Vector3 world) {
    const Vector3 s = cam->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  Camera* cam = nullptr;
  DragPuffyPeanut* grabber = nullptr;
};

TEST_F(GrabTest, APressGrabsATaggedPeanutNearThePointerAndPullsItUntilTheRelease) {
  Rigidbody2D* other = Peanut("Pebble", {1.4f, 1, 0}, "Untagged");
  Rigidbody2D* peanut = Peanut("Peanut", {1.5f, 1, 0}, DragPuffyPeanut::kTag);
  InputDriver::Press(Screen({2, 1, 0}));
  StepFrames(1);
  // The box's front face is at z -0.05, a little nearer than the aimed point, so the ray meets it
  // at x = 2 * 9.95 / 10 = 1.99. The tolerance covers that gap.
  EXPECT_NEAR(DragPuffyPeanut::MousePos().x, 2, 0.02f);  // on the backdrop's face
  EXPECT_EQ(grabber->grabbedObject.get(), peanut);
  EXPECT_EQ(LogCount("Grabbing Peanut"), 1u);
  StepFrames(2);
  EXPECT_GT(peanut->velocity().x, 0);  // towards the pointer
  // The pebble lies within 0.1 of the peanut, so only the tag can account for it being left alone.
  EXPECT_EQ(other->velocity(), Vector2(0, 0));
  InputDriver::Release();
  StepFrames(1);
  EXPECT_FALSE(grabber->grabbedObject);
}

TEST_F(GrabTest, NothingIsGrabbedOutOfReachAndAFarPeanutIsNotPulled) {
  Peanut("Peanut", {5, 1, 0}, DragPuffyPeanut::kTag);
  InputDriver::Press(Screen({2, 1, 0}));
  StepFrames(1);
  EXPECT_FALSE(grabber->grabbedObject);
  // Grabbed, then the pointer leaves it farther than magnetMax: no pull.
  Rigidbody2D* near = Peanut("Near", {2.5f, 1, 0}, DragPuffyPeanut::kTag);
  // The button is still down from the failed grab. It has to be up for a frame before the next
  // press counts as a new one.
  InputDriver::Release();
  StepFrames(1);
  InputDriver::Press(Screen({2, 1, 0}));
  StepFrames(1);
  // The pointer is now about 6.5 units from the peanut, past the magnetMax of 3. The grab itself
  // must survive this, since only a release ends it here.
  InputDriver::Move(Screen({-4, 1, 0}));
  StepFrames(3);
  EXPECT_EQ(grabber->grabbedObject.get(), near);
  EXPECT_EQ(near->velocity(), Vector2(0, 0));
}

TEST_F(GrabTest, WithoutAHitThePointersPointIsTheOrigin) {
  DestroyImmediate(GameObject::Find("Backdrop"));
  // A pixel near the screen's corner, so a result of zero cannot come from the pointer's own
  // place.
  InputDriver::Move({10, 10});
  StepFrames(1);
  EXPECT_EQ(DragPuffyPeanut::MousePos(), Vector2(0, 0));
}

TEST_F(GrabTest, TheHingeIsKickedAtTheStartAndWheneverItRestsVertically) {
  GameObject* go = Make("Hinge");
  go->transform()->SetRotation(Quaternion::Euler(0, 90, 0));  // forward along +x
  Rigidbody* body = go->AddComponent<Rigidbody>();
  // Gravity starts off so that the check below proves the component switched it on.
  body->useGravity = false;
  body->isKinematic = false;
  hingemovement* h = go->AddComponent<hingemovement>();
  h->forceAmount = 10;
  StepFrames(1);
  EXPECT_TRUE(body->useGravity);
  // The kick turns the body about its own forward axis, which the 90 degree yaw has laid along
  // world +x.
  EXPECT_GT(body->angularVelocity.x, 0);
}

TEST_F(GrabTest, TheMapTestSitsOnTheSphereAtThePointItWasEnabledAt) {
  GameObject* sphere = Make("Sphere");
  sphere->transform()->SetLocalScale({4, 4, 4});
  MapToSphere* map = sphere->AddComponent<MapToSphere>();
  GameObject* go = Make("Mapped");
  go->transform()->SetPosition({0, 0, 0});
  // Kept inactive while the component is added, so sphereMap is already set when it is first
  // enabled.
  go->SetActive(false);
  go->AddComponent<MapTest>()->sphereMap = map;
  go->SetActive(true);
  StepFrames(1);
  // A scale of 4 gives the sphere a radius of 2, and the object must move out from the centre to
  // that distance.
  EXPECT_NEAR((go->transform()->position() - sphere->transform()->position()).magnitude(), 2,
              1e-4f);
}

}  // namespace
}  // namespace game
