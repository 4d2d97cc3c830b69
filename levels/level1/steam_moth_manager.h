#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class GameObject;
}

namespace game {

class SteamWheel;

// The second arrangement of the house puzzle: ten clockwise turns of the wheel in one
// drag complete the steam, the tapped moth completes the moth; each shows its text, and
// both together chime and remove the manager. A single counter-clockwise turn spoils
// the steam for the rest of the scene.
class SteamMothManager : public engine::Component {
 public:
  static constexpr int kTurns = 10;
  static constexpr float kShowTime = 1;  // seconds from a completion's text to its count

  int countTurns = 0;  // full turns in the current drag, either way
  int countRot = 0;    // net clockwise turns in the current drag
  bool corRot = true;  // every counted turn went clockwise; once false, for good
  bool hasTriggered = false;
  bool flew = false;  // the moth has reported
  int comp = 0;       // completions done
  engine::Ref<engine::GameObject>
      wheel;  // scene value: the wheel's object, whose change flag is cleared
  engine::Ref<engine::GameObject> text;   // shown when the steam completes
  engine::Ref<engine::GameObject> text2;  // shown when the moth completes
  engine::Ref<SteamWheel> sWheel;

  void AddInt();
  void RemoveInt();
  void AddTurn() { ++countTurns; }
  void Reset() {
    countTurns = 0;
    countRot = 0;
  }
  void MothDone() { flew = true; }
  engine::Routine CompleteSteam();
  engine::Routine CompleteMoth();
  engine::Routine CompleteAll();

  void Update() override;

 private:
  void Counted();
};

}  // namespace game
