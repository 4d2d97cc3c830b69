/*
 * Builds two stages for trying out cameras. The first sets up a main camera and adds the others
 * around it, with the trailer and raven Camera components switched off at the start. The second
 * does not use the shared main camera rig and makes its own camera, tagged "MainCamera", under the
 * rig that follows the character.
 */
#include "scenes/dev/test_cameras_scene.h"

#include "devtools/camtest.h"
#include "devtools/char_move.h"
#include "devtools/editor_cam_controll.h"
#include "devtools/hfov_test.h"
#include "devtools/raven_cam.h"
#include "devtools/tower_cam.h"
#include "devtools/tower_cam_setup.h"
#include "devtools/trailer_cam.h"
#include "devtools/vesna_cam.h"
#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "framework/clock/clock.h"
#include "scenes/support/rigs.h"
#include "scenes/support/scene_builder.h"
#include "scenes/title/menu_parts.h"

namespace game {

using namespace engine;

void BuildTestCamerasScene(Scene& scene) {
  SceneBuilder b(scene);
  Camera* main = BuildMainCamera(b, {0, 0, -10});

  Clock* clock = b.Object("TrailerClock").Add<Clock>();
  SceneNode trailer = b.Object("TrailerCam");
  trailer.Add<Camera>([](Camera& c) { c.SetEnabled(false); });
  // The clock is made first, on an object of its own, because the trailer camera is given a
  // pointer to it.
  trailer.Add<TrailerCam>([clock](TrailerCam& t) {
    t.clock = clock;
    t.turnSpeed = 120;
    t.startAngle = 0;
    t.breakStartAngle = 300;
    t.stopAngle = 350;
  });

  b.Object("Raven_Puppet")
      .At({4, 1, 2})
      .Rotated({0, 90, 0})
      .Add<SpriteRenderer>([](SpriteRenderer& s) { s.sprite = SquareSprite("Raven_Puppet", 16); });
  SceneNode raven = b.Object("RavenCam");
  raven.Add<Camera>([](Camera& c) { c.SetEnabled(false); });
  raven.Add<RavenCam>([](RavenCam& r) {
    r.offset = 5;
    r.yOffset = 1.5f;
    r.clipClose = 0.2f;
    r.clipFar = 150;
  });

  SceneNode tower = b.Object("TowerCam");
  tower.Add<TowerCam>([](TowerCam& t) {
    t.speed = 20;
    t.adjustSpeed = 3;
  });
  tower.Add<TowerCamSetup>();

  b.Object("EditorCam").Rotated({10, 45, 5}).Add<EditorCamControll>();

  b.Object("camtest").Add<camtest>([](camtest& c) {
    c.range = {-2, 2};
    c.speed = 0.02f;
  });

  // The read-out is given the stage's main camera, not one of its own.
  b.Object("HFOVTest").Add<HFOVTest>([main](HFOVTest& h) { h.cam = main; });
}

void BuildVesnaCamTestScene(Scene& scene) {
  SceneBuilder b(scene);
  SceneNode vesna = b.Object("Vesna");
  vesna.Add<SpriteRenderer>([](SpriteRenderer& s) { s.sprite = SquareSprite("Vesna", 16); });
  vesna.Add<CharMove>();

  SceneNode rig = b.Object("VesnaCam");
  // Taking the depth from VesnaCam's own constant keeps the starting position in step if that
  // value changes.
  SceneNode cam = rig.Child("Main Camera").At({0, 2, VesnaCam::kZoomedOut}).Tag("MainCamera");
  cam.Add<Camera>();
  // The script sits on the rig and gets the child camera's transform as a separate field, so it
  // can tell the rig from the camera.
  rig.Add<VesnaCam>([&](VesnaCam& v) {
    v.target = vesna->transform();
    v.cam = cam->transform();
  });
}

}  // namespace game
