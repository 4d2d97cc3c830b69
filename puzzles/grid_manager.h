#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "puzzles/ticket_booth_button.h"

namespace engine {
class GameObject;
}

namespace game {

class DrawGridLine;
class OpenFence;

// The ticket booth's train grid: counts the route pressed since the last reset and, at
// the fifteenth right press, solves the grid for good (saved per level), shows the
// departing train and, in level 1, opens the station fence.
class GridManager : public engine::Component {
 public:
  using TicButton = TicketBoothButton::TicButton;
  static constexpr int kPressesToSolve = 15;

  static inline bool SolvedLevel1 = false;  // key "01.Train"
  static inline bool SolvedLevel2 = false;  // key "02.Train"

  engine::Ref<DrawGridLine> draw;
  engine::Ref<OpenFence> openFence;  // level 1 only
  engine::Ref<engine::GameObject> train;
  engine::Ref<engine::GameObject> sparks;
  // Each carries a collider, switched off once the grid is solved.
  engine::Ref<engine::GameObject> leftButton;
  engine::Ref<engine::GameObject> upButton;
  engine::Ref<engine::GameObject> downButton;
  engine::Ref<engine::GameObject> rightButton;
  engine::Ref<engine::GameObject> resetButton;
  int butCount = 0;        // right presses since the last reset
  bool correctBut = true;  // no wrong press since the last reset
  // The solution, at least kPressesToSolve directions; only a restore replays the rest.
  std::vector<TicButton> rightPath;
  bool isLevel2 = false;

  // The level's flag; a restored grid replays its route when the manager wakes.
  bool SolvedFlag() const { return isLevel2 ? SolvedLevel2 : SolvedLevel1; }

  bool CorrectButton(TicButton buttonType) const;
  // A press that moved the train: one wrong press spoils the attempt until a reset.
  void ButtonPressed(TicButton buttonType);
  // thisIsLive: solved by the player now (sound, flag, save), not restored.
  void SetToSolved(bool thisIsLive);
  void Reset();

  void Awake() override;
};

}  // namespace game
