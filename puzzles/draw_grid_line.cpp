/*
 * Moves a marker cell by cell over a grid, refuses cells outside it or already stood on, and draws
 * one segment for each accepted move. A move passes from CanMoveTrain through IsBlocked to
 * MoveTrain, which borrows its segment from createLine. The occupied cells, pos and currLines
 * describe the same route, so Reset returns them to the start together. A restore sends the stored
 * route through the same moves and then has the grid manager show the solved state.
 */
#include "puzzles/draw_grid_line.h"

#include <string>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "engine/render/line_renderer.h"
#include "framework/sound/audio_manager.h"
#include "puzzles/grid_manager.h"

namespace game {

using namespace engine;

namespace {

// Up adds to y, so rows count upward. The zero step at the end targets the marker's own cell,
// which counts as occupied after a move or a reset.
Vector2 Step(TicketBoothButton::TicButton button) {
  using B = TicketBoothButton::TicButton;
  switch (button) {
    case B::Left:
      return {-1, 0};
    case B::Up:
      return {0, 1};
    case B::Right:
      return {1, 0};
    case B::Down:
      return {0, -1};
  }
  return {0, 0};
}

bool Inside(Vector2 cell) {
  // GetIndex relies on this test: x 8 in row 0 would give index 8, which is the first cell of row
  // 1.
  return cell.x >= 0 && cell.x < static_cast<float>(DrawGridLine::Width) && cell.y >= 0 &&
         cell.y < static_cast<float>(DrawGridLine::Height);
}

}  // namespace

void DrawGridLine::Start() {
  if (Inside(pos)) {
    occupied[static_cast<std::size_t>(GetIndex(pos))] = true;
  } else {
    Debug::LogWarning("DrawGridLine on {0}: the train starts off the grid at ({1}, {2})",
                      gameObject()->name(), pos.x, pos.y);
  }
  // A replay may already have run from the manager's Awake and placed the marker. It may have made
  // segments too, so the loop below begins at the current count: after 15 of them it adds numbers
  // 15 to 46.
  if (!solved) UpdateTrainPosition();
  // Every segment a route can need (one per move, each to a cell not yet stood on), made
  // now and hidden, so no press makes one.
  segments_.reserve(kMaxSegments);
  for (int i = static_cast<int>(segments_.size()); i < kMaxSegments; ++i) {
    GameObject* go = MakeSegment(i);
    go->SetActive(false);
    segments_.emplace_back(go);
  }
}

int DrawGridLine::GetIndex(Vector2 coord) {
  return static_cast<int>(coord.y * static_cast<float>(Width) + coord.x);
}

bool DrawGridLine::IsBlocked(Vector2 cell) const {
  return !Inside(cell) || occupied[static_cast<std::size_t>(GetIndex(cell))];
}

bool DrawGridLine::CanMoveTrain(TicketBoothButton::TicButton button) {
  if (solved) return false;
  const Vector2 target = pos + Step(button);
  if (IsBlocked(target)) {
    AudioManager::Instance()->TriggerEvent("gen_negative", gameObject());
    return false;
  }
  MoveTrain(target);
  return true;
}

void DrawGridLine::UpdateTrainPosition() {
  if (GameObject* marker = train.get()) {
    marker->transform()->SetLocalPosition({pos.x * lR, pos.y * uD, 0});
  }
}

void DrawGridLine::MoveTrain(Vector2 newPos) {
  occupied[static_cast<std::size_t>(GetIndex(newPos))] = true;
  // Without a marker the segment joins the cell centres on the grid's own plane.
  auto markerWorld = [this] {
    if (GameObject* marker = train.get()) return marker->transform()->position();
    return transform()->TransformPoint({pos.x * lR, pos.y * uD, 0});
  };
  // Read before pos and the marker change, as it is the old end of the segment. Both ends are
  // world points, matching useWorldSpace.
  const Vector3 from = markerWorld();
  pos = newPos;
  UpdateTrainPosition();
  if (!line) createLine();
  LineRenderer* segment = line.get();
  if (segment) {
    segment->SetSortingOrder(sortOrder);
    const Vector3 to = markerWorld();
    // Each end reaches half a width past its cell centre, so the corners of the route
    // are covered where two segments meet.
    const Vector3 d = (to - from).normalized() * (kLineWidth * 0.5f);
    // For centres at 0 and 1 and a width of 0.15, the segment runs from -0.075 to 1.075.
    segment->SetPosition(0, from - d);
    segment->SetPosition(1, to + d);
  }
  line = Ref<LineRenderer>();
  // Raised only after createLine has used it as the index of this move's segment.
  ++currLines;
}

// Shows the segment stored for this move if its object still exists. Otherwise it makes one, which
// refills the empty slot or, when the list is still too short, goes on its end.
void DrawGridLine::createLine() {
  const auto index = static_cast<std::size_t>(currLines);
  if (index < segments_.size()) {
    if (GameObject* kept = segments_[index].get()) {
      kept->SetActive(true);
      line = kept->GetComponent<LineRenderer>();
      return;
    }
  }
  GameObject* go = MakeSegment(currLines);
  line = go->GetComponent<LineRenderer>();
  if (index < segments_.size()) {
    segments_[index] = go;
  } else {
    segments_.emplace_back(go);
  }
}

GameObject* DrawGridLine::MakeSegment(int number) {
  GameObject* go = GameObject::Create("Line" + std::to_string(number));
  go->SetTag("Line");
  go->transform()->SetParent(transform(), false);
  auto* renderer = go->AddComponent<LineRenderer>();
  renderer->SetSortingOrder(sortOrder);
  renderer->SetSharedMaterial(material);
  renderer->SetPositionCount(2);
  renderer->startWidth = kLineWidth;
  renderer->endWidth = kLineWidth;
  renderer->useWorldSpace = true;
  return go;
}

void DrawGridLine::Reset() {
  occupied.fill(false);
  pos = startPos;
  occupied[static_cast<std::size_t>(GetIndex(pos))] = true;
  UpdateTrainPosition();
  currLines = 0;
  line = Ref<LineRenderer>();
  for (const Ref<GameObject>& segment : segments_) {
    if (GameObject* go = segment.get()) go->SetActive(false);
  }
}

void DrawGridLine::AlreadySolved(bool thisIsLive) {
  GridManager* man = gridManager.get();
  if (!man) {
    Debug::LogWarning("DrawGridLine on {0}: no grid manager; nothing to replay",
                      gameObject()->name());
    return;
  }
  if (man->butCount > 0) return;
  for (TicketBoothButton::TicButton button : man->rightPath) CanMoveTrain(button);
  // Set after the replay, because CanMoveTrain refuses each move once the grid is solved.
  solved = true;
  man->SetToSolved(thisIsLive);
}

}  // namespace game
