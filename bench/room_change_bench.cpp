// One frame of a level-sized scene (20 rooms, one shown, effect camera, input service
// and zoom rig) outside and during a change of room, with its heap allocations.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/shader.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "framework/cameras/zoom_cam.h"
#include "framework/fade/effect_cam.h"
#include "framework/fade/fade.h"
#include "framework/fade/vignette.h"
#include "framework/fade/vignette_anim.h"
#include "framework/input/controll.h"
#include "framework/rooms/room_manager.h"
#include "tests/support/counting_allocator.h"

namespace game {
namespace {

using namespace engine;

// Level rooms with names from the room table; only two are changed between.
class Clockshop01 : public Room {};
class House01 : public Room {};
// One type serves rooms 2 to 19, so 18 of the 20 rooms share it; none of them is ever a target of
// a change here.
class Well01 : public Room {};

constexpr float kDt = 1.0f / 30.0f;

GameObject* Child(const std::string& name, GameObject* parent) {
  GameObject* go = GameObject::Create(name);
  go->transform()->SetParent(parent->transform(), false);
  return go;
}

// Runs as the build callback of the "Level" scene. Components are added first and linked through
// their fields afterwards, so the whole function has to finish before a frame is stepped.
void BuildLevel() {
  GameObject::Create("Controll")->AddComponent<Controll>();
  GameObject* rig = GameObject::Create("CamRig");
  auto* zoom = rig->AddComponent<ZoomCam>();
  zoom->zooms = {{Room::Name::None, {}, {}}, {Room::Name::_01_House, {0, 0, 4}, {}}};
  GameObject* camGo = Child("Main Camera", rig);
  camGo->SetTag("MainCamera");
  camGo->AddComponent<Camera>();

  // The fade sprite and the vignette share this shader but get a Material each, so a property set
  // on one does not show on the other.
  auto shader = Shader::Register("Bench/Gradient");
  GameObject* fxRoot = GameObject::Create("EffectCam");
  auto* cam = fxRoot->AddComponent<Camera>();
  cam->SetOrthographic(true);
  auto* effectCam = fxRoot->AddComponent<EffectCam>();
  effectCam->cam = cam;
  GameObject* fadeGo = Child("Fade", fxRoot);
  auto* fade = fadeGo->AddComponent<Fade>();
  GameObject* sprite = Child("FadeSprite", fadeGo);
  auto* sr = sprite->AddComponent<SpriteRenderer>();
  sr->SetSharedMaterial(std::make_shared<Material>(shader));
  fade->fadeObject = sprite;
  fade->spriteRenderer = sr;
  GameObject* vigGo = Child("Vignette", fxRoot);
  vigGo->AddComponent<MeshFilter>();
  vigGo->AddComponent<SkinnedMeshRenderer>()->SetSharedMaterial(std::make_shared<Material>(shader));
  auto* vignette = vigGo->AddComponent<Vignette>();
  auto* anim = vigGo->AddComponent<VignetteAnim>();
  anim->flicker = 0.1f;
  anim->flickerSpeed = 0.5f;
  for (int i = 0; i < 3; ++i)
    vignette->radii[i] = Child("Radius" + std::to_string(i), vigGo)->transform();
  vignette->effectCam = effectCam;
  vignette->anim = anim;
  effectCam->fade = fade;
  effectCam->vignette = vignette;

  GameObject* managerGo = GameObject::Create("RoomManager");
  auto* manager = managerGo->AddComponent<RoomManager>();
  // Index 0 becomes the clock shop, 1 the house and the rest wells. Each room carries 12 children
  // (ten props and two sisters), so the loop makes 20 * 13 = 260 objects.
  for (int i = 0; i < 20; ++i) {
    GameObject* go = Child("Room" + std::to_string(i), managerGo);
    Room* room = nullptr;
    if (i == 0) {
      room = go->AddComponent<Clockshop01>();
    } else if (i == 1) {
      room = go->AddComponent<House01>();
    } else {
      room = go->AddComponent<Well01>();
    }
    // The four values add up to 0.7, which is 21 steps of kDt when spent one after another.
    room->fadeTiming = {0.25f, 0.1f, 0.1f, 0.25f};
    // Furnishing for both sisters, as the level rooms have.
    for (int k = 0; k < 10; ++k) Child("Prop" + std::to_string(k), go);
    room->brennaPrefab = Child("Brenna", go);
    room->isoldePrefab = Child("Isolde", go);
    // Only room 0, the clock shop, starts active; the first change in RoomFrame relies on this.
    go->SetActive(i == 0);
    manager->rooms.push_back(room);
  }
}

// Argument 0 only steps the settled level, while 1 starts a new change whenever the last one and
// its fade are over. The library may call this several times to settle the iteration count, so
// each call sets up its own engine and scene.
void RoomFrame(benchmark::State& state) {
  const bool changing = state.range(0) != 0;
  Engine engine;
  SceneManager::ClearRegistry();
  SceneManager::Register("Level", [](Scene&) { BuildLevel(); });
  SceneManager::LoadScene("Level");
  engine.ApplyPendingLoads();
  // 200 steps of 1/30 s are about 6.7 s of game time.
  for (int i = 0; i < 200; ++i) engine.Step(kDt);  // past the scene's own fade in

  // Starts true to match the active clock shop and flips after each change, so the pair of names
  // passed to ChangeRoom always swaps.
  bool toHouse = true;
  std::size_t allocations = 0;
  std::size_t frames = 0;
  for (auto _ : state) {
    if (changing && !RoomManager::IsChanging && !Fade::Fading()) {
      // A new change as soon as input would be open again: every frame is inside one.
      state.PauseTiming();
      RoomManager::ChangeRoom(toHouse ? Room::Name::_01_Clockshop : Room::Name::_01_House,
                              toHouse ? Room::Name::_01_House : Room::Name::_01_Clockshop);
      toHouse = !toHouse;
      state.ResumeTiming();
    }
    // Opened after ChangeRoom, so the allocations of starting a change are left out and only those
    // of this one Step are counted.
    test::AllocationScope scope;
    engine.Step(kDt);
    allocations += scope.count();
    ++frames;
  }
  // The casts keep fractions: 1 allocation in 4 frames reports 0.25. The fallback to 1 avoids
  // dividing by zero when no frame ran.
  state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(allocations) /
                                                          static_cast<double>(frames ? frames : 1));
}
BENCHMARK(RoomFrame)->ArgName("changing")->Arg(0)->Arg(1);

}  // namespace
}  // namespace game

// Defines main, so it has to stay outside the namespaces.
BENCHMARK_MAIN();
