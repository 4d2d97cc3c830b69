#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "puzzles/ticket_booth_button.h"

namespace engine {
class GameObject;
class LineRenderer;
class Material;
}  // namespace engine

namespace game {

class GridManager;

// The train grid of the ticket booth: the marker's cell, the cells it has stood on since
// the last reset, and one line segment drawn per move.
//
// Segments are made hidden as the grid starts, kept when it is reset and lent again from
// the first on, so a press draws without allocating.
class DrawGridLine : public engine::Component {
 public:
  static constexpr int Height = 6;
  static constexpr int Width = 8;
  static constexpr int kMaxSegments = Width * Height - 1;
  static constexpr float kLineWidth = 0.15f;  // world units, both ends
  static inline engine::Vector2 startPos{0, 0};

  engine::Ref<GridManager> gridManager;
  engine::Ref<engine::LineRenderer> line;  // the segment being made; empty between moves
  engine::Ref<engine::GameObject> train;   // the marker that moves on the grid
  std::shared_ptr<engine::Material> material;
  int currLines = 0;  // segments since the last reset; numbers their objects
  // Index y * Width + x, row by row from the start corner.
  std::array<bool, Width * Height> occupied{};
  engine::Vector2 pos = startPos;  // the marker's cell, whole numbers
  float lR = 1;                    // units between cell centres along local x
  float uD = 1;                    // units between cell centres along local y
  int sortOrder = 0;               // of the segments
  bool solved = false;             // a replayed solution: no more moves

  // Tries one move; true when the train moved. A blocked move posts "gen_negative".
  bool CanMoveTrain(TicketBoothButton::TicButton button);
  bool IsBlocked(engine::Vector2 cell) const;
  static int GetIndex(engine::Vector2 coord);
  void MoveTrain(engine::Vector2 newPos);
  void UpdateTrainPosition();
  void createLine();
  void Reset();
  // Replays the whole route at once (no press counted) and solves the grid, unless a
  // press has been counted since the last reset.
  void AlreadySolved(bool thisIsLive);

  // The segment objects, shown or not, in the order of the moves they draw: all a route
  // can need once the grid has started.
  const std::vector<engine::Ref<engine::GameObject>>& segments() const { return segments_; }

  void Start() override;

 private:
  engine::GameObject* MakeSegment(int number);

  std::vector<engine::Ref<engine::GameObject>> segments_;
};

}  // namespace game
