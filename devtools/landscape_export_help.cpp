/*
 * Gathers the world positions of the groups' active children, then builds a cube with a renderer
 * and a collider at each, raised by kLift and parented here.
 */
#include "devtools/landscape_export_help.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_renderer.h"

namespace game {

using namespace engine;

void LandscapeExportHelp::OnEnable() {
  // The positions first: the cubes join this object's children, which a group may be.
  std::vector<Vector3> spots;
  for (const Ref<Transform>& group : placementGroups) {
    Transform* g = group.get();
    if (!g) continue;
    for (int i = 0; i < g->childCount(); ++i) {
      Transform* child = g->GetChild(i);
      // The child's own flag is tested, so an active child of an inactive group still counts. Only
      // direct children are visited.
      if (child->gameObject()->activeSelf()) spots.push_back(child->position());
    }
  }
  for (const Vector3& spot : spots) {
    GameObject* cube = GameObject::Create("Cube");
    cube->AddComponent<MeshRenderer>();
    cube->AddComponent<BoxCollider>();
    // For a unit cube centred on its origin, a height of 10 reaches 5 below the centre, so a lift
    // of 5 stands its base on the spot.
    cube->transform()->SetPosition(spot + Vector3(0, kLift, 0));
    cube->transform()->SetLocalScale({2.5f, 10, 2.5f});
    cube->transform()->SetParent(transform(), true);
  }
}

}  // namespace game
