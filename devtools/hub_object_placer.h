#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "framework/core/horvik_singleton.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// The in-game half of the hub-placing tool: hides its marker and the paths' mesh, and
// keeps the hills' and paths' colliders (which only the tool casts against) off.
class HubObjectPlacer : public HorvikSingleton<HubObjectPlacer> {
 public:
  enum class PlacementType : std::uint8_t {
    None = 1,
    Splooches = 2,
    FoliageStatic = 4,
    FoliageSwaying = 8,
    Bushes = 16,
    Stones = 32,
    Path = 64,
  };

  std::vector<engine::Ref<engine::GameObject>> hills;
  engine::Ref<engine::GameObject> pathes;
  bool collidersEnabled = true;
  engine::Ref<engine::GameObject> marker;
  PlacementType spawnType = PlacementType::None;
  static inline PlacementType placementType = PlacementType::None;
  static inline PlacementType debugLogHelp = PlacementType::None;
  int itemPick = 0;

  // The placing tool's groups and lists; only the editor's tool reads them.
  engine::Ref<engine::Transform> newSplooches, newFoliageStatic, newFoliageSway, newBushes,
      newStones, newPath;
  std::vector<engine::Ref<engine::GameObject>> splooches, foliageStatic, foliageSwaying, bushes,
      stones, path;
  engine::Ref<engine::GameObject> editObject;

  // Switches the mesh colliders of the hills and the paths; nothing when already so.
  void UpdateColliders(bool enable);
  // The scene's instance's spawnType; None (and writes ignored) without one.
  static PlacementType SpawnType();
  static void SetSpawnType(PlacementType type);
  // "RRGGBB" in upper-case hexadecimal.
  static std::string ColorToHex(engine::Color32 color);
  static void DebugLogSpawnType(PlacementType) {}

  void OnEnable() override;
};

}  // namespace game
