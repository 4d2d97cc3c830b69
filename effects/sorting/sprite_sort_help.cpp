/*
 * Combines one sprite's offset with an order taken from its position, from the room, or from the
 * renderer itself. Awake caches the renderer that OnEnable and LateUpdate then read, and OnEnable
 * either leaves per-frame sorting on or switches the component off. AdjustSortOrder and ForceSort
 * retry the lookup if the cache is empty.
 */
#include "effects/sorting/sprite_sort_help.h"

#include "effects/sorting/sort_renderers.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "framework/rooms/room_manager.h"

namespace game {

namespace {

bool IsHub(Room::Name room) {
  return room == Room::Name::_01_Hub || room == Room::Name::_02_Hub || room == Room::Name::_03_Hub;
}

}  // namespace

engine::SpriteRenderer* SpriteSortHelp::Renderer() {
  if (!sR) sR = GetComponent<engine::SpriteRenderer>();
  engine::SpriteRenderer* renderer = sR.get();
  if (!renderer) {
    warnedRenderer_.Warn("SpriteSortHelp on {0}: no sprite renderer to sort", gameObject()->name());
  }
  return renderer;
}

void SpriteSortHelp::Awake() { Renderer(); }

void SpriteSortHelp::AdjustSortOrder() {
  if (engine::SpriteRenderer* renderer = Renderer()) {
    // This is relative, so each call shifts again: order 10 with offset 3 goes to 13, then 16. A
    // base order has to be written first.
    renderer->SetSortingOrder(renderer->sortingOrder() + orderOffset);
  }
}

void SpriteSortHelp::ForceSort() {
  if (engine::SpriteRenderer* renderer = Renderer()) {
    renderer->SetSortingOrder(SortRenderers::GetSortOrder(transform()->position()) + orderOffset);
  }
}

void SpriteSortHelp::OnEnable() {
  // Rooms are seen from one place: their sprites keep the room's fixed order.
  if (update && !IsHub(RoomManager::ActiveRoom())) {
    update = false;
    if (engine::SpriteRenderer* renderer = sR.get()) {
      renderer->SetSortingOrder(SortRenderers::RoomOffset() + orderOffset);
    }
  }
  // Disabling stops the per-frame call; a helper that never had update set keeps the order it has.
  if (!update) SetEnabled(false);
}

void SpriteSortHelp::LateUpdate() {
  if (!update) return;
  if (engine::SpriteRenderer* renderer = sR.get()) {
    renderer->SetSortingOrder(SortRenderers::GetSortOrder(transform()->position()) + orderOffset);
  }
}

}  // namespace game
