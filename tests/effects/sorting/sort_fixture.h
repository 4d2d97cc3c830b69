#pragma once

#include <functional>
#include <string>
#include <utility>

#include "effects/sorting/mesh_sort_help.h"
#include "effects/sorting/sort_renderers.h"
#include "effects/sorting/sprite_sort_help.h"
#include "engine/core/scene.h"
#include "engine/math/vector3.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "framework/rooms/room_manager.h"
#include "scenes/support/scene_builder.h"
#include "tests/support/engine_test.h"

namespace game::testing {

// Where a sorter's centre and markers stand, and its exponent.
struct SortMarkers {
  engine::Vector3 zero;
  engine::Vector3 min;
  engine::Vector3 max;
  float exp = 1;
};

// Centre at the origin, min on it, max 1024 units out: one unit of distance is 64 orders,
// and 512 +- k/64 lands on exact halves before rounding.
inline const SortMarkers kWide{{0, 0, 0}, {0, 0, 0}, {1024, 0, 0}};

// Scenes built with the kit, so every scene value is in place before anything wakes.
class SortSceneTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SortRenderers::ResetDistances();
  }

  // Registers a scene under name and loads it alone.
  void Load(std::function<void(SceneBuilder&)> build, const std::string& name = "Level1") {
    engine::SceneManager::ClearRegistry();
    engine::SceneManager::Register(name, [build = std::move(build)](engine::Scene&) {
      SceneBuilder b;
      build(b);
    });
    LoadSceneNow(name);
  }

  // "Hub/Sorting" with its centre and markers as children of "Hub": the sorter sorts
  // its parent's hierarchy.
  static SortRenderers* AddSorter(SceneBuilder& b, engine::GameObject* hub, const SortMarkers& m,
                                  bool sortOnEnable, bool linkMax = true) {
    b.Object("Zero", hub).At(m.zero);
    b.Object("Min", hub).At(m.min);
    b.Object("Max", hub).At(m.max);
    SortRenderers* sorter = b.Object("Sorting", hub).Add<SortRenderers>([&](SortRenderers& s) {
      s.sortExp = m.exp;
      s.sortOnEnable = sortOnEnable;
    });
    SCENE_LINK(b, sorter, zero, "Hub/Zero");
    SCENE_LINK(b, sorter, min, "Hub/Min");
    if (linkMax) SCENE_LINK(b, sorter, max, "Hub/Max");
    return sorter;
  }

  // A room manager that reports `room` as the active one.
  static RoomManager* AddManager(SceneBuilder& b, Room::Name room) {
    return b.Object("RoomManager").Add<RoomManager>([room](RoomManager& m) {
      m.activeRoom = room;
    });
  }

  static engine::SpriteRenderer* AddSprite(SceneBuilder& b, const std::string& name,
                                           engine::GameObject* parent, engine::Vector3 pos) {
    return b.Object(name, parent).At(pos).Add<engine::SpriteRenderer>();
  }

  // An unsorted order, to see which renderers sorting reached.
  static constexpr int kUntouched = 1234;
};

}  // namespace game::testing
