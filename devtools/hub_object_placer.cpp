/*
 * Prepares the placing tool's scene objects when enabled and gives static access to the instance's
 * spawn type. The colliders are switched as one group, with collidersEnabled remembering their
 * last state.
 */
#include "devtools/hub_object_placer.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/physics/mesh_collider.h"
#include "engine/platform/application.h"
#include "engine/render/mesh_renderer.h"

namespace game {

using namespace engine;

void HubObjectPlacer::OnEnable() {
  if (GameObject* m = marker.get()) m->SetActive(false);
  // Only in play, so the paths' mesh stays visible while editing.
  if (Application::isPlaying()) {
    if (GameObject* p = pathes.get()) {
      if (MeshRenderer* r = p->GetComponent<MeshRenderer>()) r->SetEnabled(false);
    }
  }
  UpdateColliders(false);
}

void HubObjectPlacer::UpdateColliders(bool enable) {
  // The flag starts true, so the first call with false goes through and repeats return here. A
  // hill added afterwards keeps its own collider state until the next real change.
  if (enable == collidersEnabled) return;
  collidersEnabled = enable;
  auto apply = [enable](GameObject* go) {
    if (!go) return;
    if (MeshCollider* c = go->GetComponent<MeshCollider>()) c->SetEnabled(enable);
  };
  for (const Ref<GameObject>& hill : hills) apply(hill.get());
  apply(pathes.get());
}

HubObjectPlacer::PlacementType HubObjectPlacer::SpawnType() {
  HubObjectPlacer* inst = Inst();
  return inst ? inst->spawnType : PlacementType::None;
}

void HubObjectPlacer::SetSpawnType(PlacementType type) {
  if (HubObjectPlacer* inst = Inst()) inst->spawnType = type;
}

std::string HubObjectPlacer::ColorToHex(Color32 color) {
  // (255, 128, 0) gives "FF8000"; alpha is left out.
  return fmt::format("{:02X}{:02X}{:02X}", color.r, color.g, color.b);
}

}  // namespace game
