/*
 * Lays out one stage of small test set-ups, one after another in the same scene. Where a component
 * works on other objects, they are made beneath it and their objects or transforms are put in its
 * fields, so the hierarchy and the fields have to be kept in step. MapTest instead takes a pointer
 * to the MapToSphere built just before it, and the grabber is given no reference to the peanut at
 * all.
 */
#include "scenes/dev/editor_helpers_scene.h"

#include <string>

#include "devtools/door_swing_test.h"
#include "devtools/drag_puffy_peanut.h"
#include "devtools/fog_test.h"
#include "devtools/function_calls.h"
#include "devtools/hingemovement.h"
#include "devtools/hub_object_placer.h"
#include "devtools/landscape_export_help.h"
#include "devtools/map_test.h"
#include "devtools/measure_dist.h"
#include "devtools/prefab_maker.h"
#include "devtools/slinky_test.h"
#include "devtools/turn_test.h"
#include "devtools/velocity.h"
#include "devtools/wavecube.h"
#include "effects/meshes/map_to_sphere.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "scenes/support/rigs.h"
#include "scenes/support/scene_builder.h"
#include "scenes/title/menu_parts.h"

namespace game {

using namespace engine;

void BuildEditorHelpersScene(Scene& scene) {
  SceneBuilder b(scene);
  BuildMainCamera(b, {0, 0, -10});
  // What the grab test's pointer ray hits.
  b.Object("Backdrop").At({0, 0, 1}).Add<BoxCollider>([](BoxCollider& c) {
    // The box is 40 by 40 units and only 0.1 thick, centred on z = 1, so from the camera at z =
    // -10 it lies behind the peanut at z = 0.
    c.size = {40, 40, 0.1f};
  });

  // The hub placer: its hills and paths keep colliders only the placing tool casts at.
  SceneNode placer = b.Object("HubObjectPlacer");
  HubObjectPlacer* hub = placer.Add<HubObjectPlacer>();
  for (const char* name : {"Hill1", "Hill2"}) {
    SceneNode hill = placer.Child(name);
    hill.Add<MeshCollider>();
    // Parenting a hill to the placer does not put it in this list; a new hill needs both steps.
    hub->hills.emplace_back(hill.get());
  }
  SceneNode pathes = placer.Child("Pathes");
  pathes.Add<MeshRenderer>();
  pathes.Add<MeshCollider>();
  hub->pathes = pathes.get();
  hub->marker = placer.Child("Marker").get();

  // The landscape export: three placements, one switched off.
  SceneNode exportHelp = b.Object("LandscapeExport");
  SceneNode group = exportHelp.Child("Placements");
  for (int i = 0; i < 3; ++i) {
    // The spots stand at x = 0, 4 and 8, all at z = 5; the one at x = 8 is the inactive one.
    SceneNode spot = group.Child("Spot" + std::to_string(i)).At({static_cast<float>(i * 4), 0, 5});
    if (i == 2) spot.Inactive();
  }
  exportHelp.Add<LandscapeExportHelp>(
      [&](LandscapeExportHelp& h) { h.placementGroups.emplace_back(group->transform()); });
  b.Object("PrefabMaker").Add<PrefabMaker>();
  b.Object("MeasureDist").Add<MeasureDist>();

  b.Object("Velocity").Add<Velocity>([](Velocity& v) {
    v.eventAurixStart = "mc_gear_drag_start";
    v.eventAUrixStop = "mc_gear_drag_stop";
  });
  b.Object("FunctionCalls").Add<functionCalls>();
  b.Object("TurnTest").Rotated({0, 20, 0}).Add<TurnTest>();

  SceneNode hinge = b.Object("Hinge").At({-6, 3, 5});
  // With gravity on, the body would be pulled down from its place at y = 3.
  hinge.Add<Rigidbody>([](Rigidbody& r) { r.useGravity = false; });
  hinge.Add<hingemovement>();

  SceneNode slinky = b.Object("Slinky").At({6, -3, 5});
  SlinkyTest* spring = slinky.Add<SlinkyTest>();
  for (int i = 1; i <= 3; ++i) {
    // The joints are placed at heights 0.5, 1 and 1.5 and listed in that order, lowest first.
    SceneNode joint =
        slinky.Child("Joint" + std::to_string(i)).At({0, 0.5f * static_cast<float>(i), 0});
    spring->joints.emplace_back(joint->transform());
  }

  SceneNode fog = b.Object("FogTest");
  FogTest* fogTest = fog.Add<FogTest>();
  fogTest->things.emplace_back(fog.Child("FogBank").get());

  SceneNode sphere = b.Object("Sphere").At({0, -8, 10}).Scaled({6, 6, 6});
  MapToSphere* map = sphere.Add<MapToSphere>();
  b.Object("MapTest").At({30, 10, 0}).Add<MapTest>([map](MapTest& m) { m.sphereMap = map; });

  b.Object("DoorSwing").Add<DoorSwingTest>();

  SceneNode wave = b.Object("Wave");
  wavecube* waves = wave.Add<wavecube>();
  for (int i = 0; i < 4; ++i) {
    // The cubes stand one unit apart, at x = 0 to 3, and their order in the list follows x.
    SceneNode cube = wave.Child("WaveCube" + std::to_string(i)).At({static_cast<float>(i), 0, 0});
    waves->cubes.emplace_back(cube->transform());
  }

  // The puffy peanut floats where the grab test can find it.
  SceneNode peanut = b.Object("PuffyPeanut").At({2, 1, 0}).Tag("PuffyPeanut");
  peanut.Add<SpriteRenderer>([](SpriteRenderer& s) { s.sprite = SquareSprite("PuffyPeanut", 16); });
  peanut.Add<CircleCollider2D>([](CircleCollider2D& c) { c.radius = 0.5f; });
  // A gravity scale of 0 is what keeps the peanut afloat. Its body and collider are 2D ones, while
  // the backdrop's box belongs to 3D physics.
  peanut.Add<Rigidbody2D>([](Rigidbody2D& r) { r.SetGravityScale(0); });
  b.Object("PeanutGrabber").Add<DragPuffyPeanut>();
}

}  // namespace game
