/*
 * Turns world positions into draw orders through a distance scale held in static fields. The first
 * source with both markers fills the scale through DistanceCalc, and GetSortOrder reads it, trying
 * the set-up itself when none has happened. CalculateSortingOrder applies it to a whole hierarchy
 * in three passes: sprites, then sprite helpers, then mesh markers.
 */
#include "effects/sorting/sort_renderers.h"

#include <vector>

#include "effects/sorting/mesh_sort_help.h"
#include "effects/sorting/sprite_sort_help.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/render/sprite_renderer.h"
#include "framework/rooms/room_manager.h"

namespace game {

using engine::Mathf;
using engine::Vector3;

void SortRenderers::DistanceCalc(SortRenderers* source) {
  if (setup) return;
  if (!source) return;  // nothing to measure by: orders stay 0 until a scene has one
  const engine::Transform* minT = source->min.get();
  const engine::Transform* maxT = source->max.get();
  if (!minT || !maxT) {
    source->warnedMarkers_.Warn("SortRenderers on {0}: the {1} marker is missing; no sorting",
                                source->gameObject()->name(), minT ? "max" : "min");
    return;
  }
  // Set after the marker check, so a source lacking a marker leaves the scale open for a later
  // source.
  setup = true;
  if (const engine::Transform* centre = source->zero.get()) {
    ZeroPos = centre->position();
    ZeroPos.y = 0;
  } else {
    ZeroPos = Vector3::zero;
  }
  SortExp = source->sortExp;
  minDistance = Vector3::Distance(minT->position(), ZeroPos);
  maxDistance = Vector3::Distance(maxT->position(), ZeroPos);
}

int SortRenderers::GetSortOrder(const Vector3& pos) {
  if (!setup) DistanceCalc(Inst());
  if (!setup) return 0;
  // Height is dropped, as it is for the centre, so a sprite's y does not affect its order.
  const float d = Vector3::Distance(Vector3(pos.x, 0, pos.z), ZeroPos);
  // The bounds are reversed: t is 0 at maxDistance and 1 at minDistance.
  const float t = Mathf::InverseLerp(maxDistance, minDistance, d);
  // With t 0.5 and SortExp 2 the share is 1 - 0.25 = 0.75, giving order 16383; the far half thus
  // takes three quarters of the range.
  const float order =
      Mathf::Lerp(static_cast<float>(kLowestOrder), static_cast<float>(kHighestOrder),
                  1.0f - Mathf::Pow(1.0f - t, SortExp));
  return Mathf::RoundToInt(order);
}

void SortRenderers::SortThis(engine::GameObject* go) {
  if (!go) return;
  auto* renderer = go->GetComponent<engine::SpriteRenderer>();
  if (!renderer) {
    engine::Debug::LogWarning("SortRenderers: {0} has no sprite renderer to sort", go->name());
    return;
  }
  renderer->SetSortingOrder(GetSortOrder(go->transform()->position()));
}

int SortRenderers::RoomOffset() {
  if (!RoomManager::Inst()) return 50;
  return RoomManager::ActiveRoom() == Room::Name::_02_Clockshop_Night ? 50 : 0;
}

void SortRenderers::ResetDistances() {
  setup = false;
  ZeroPos = Vector3::zero;
  SortExp = 1;
  minDistance = 0;
  maxDistance = 0;
}

void SortRenderers::Awake() {
  // Both branches measure the distances before the markers are deactivated below.
  if (sortOnEnable) {
    CalculateSortingOrder();
  } else {
    DistanceCalc(this);
  }
  // The markers only measure; they are never drawn.
  if (engine::Transform* t = min.get()) t->gameObject()->SetActive(false);
  if (engine::Transform* t = max.get()) t->gameObject()->SetActive(false);
}

void SortRenderers::CalculateSortingOrder() {
  DistanceCalc(this);
  engine::Transform* parent = transform()->parent();
  // Without a parent, sorting covers this object's own hierarchy.
  engine::GameObject* top = parent ? parent->gameObject() : gameObject();

  const std::vector<engine::SpriteRenderer*> sprites =
      top->GetComponentsInChildren<engine::SpriteRenderer>(true);
  engine::Debug::Log("Found {0} SpriteRenderer", sprites.size());
  for (engine::SpriteRenderer* sprite : sprites) {
    sprite->SetSortingOrder(GetSortOrder(sprite->transform()->position()));
  }

  const std::vector<SpriteSortHelp*> helpers = top->GetComponentsInChildren<SpriteSortHelp>(true);
  engine::Debug::Log("Found {0} SpriteSortHelper", helpers.size());
  // The helpers add to the orders just written, so this pass must follow the first; the fresh base
  // orders also keep repeated calls from piling up the offsets.
  for (SpriteSortHelp* helper : helpers) helper->AdjustSortOrder();

  const std::vector<MeshSortHelp*> meshes = top->GetComponentsInChildren<MeshSortHelp>(true);
  engine::Debug::Log("Found {0} MeshSortHelper", meshes.size());
  for (MeshSortHelp* mesh : meshes) {
    mesh->SetSortOrder(GetSortOrder(mesh->transform()->position()));
  }
}

}  // namespace game
