/*
 * Declares a keypad key that works out its own taps and display place, and leaves judging the
 * order to the manager it points to. The public references cover the display numbers, their places
 * and the sibling keys, which the key needs in order to clear the display for all of them. The
 * count and the two private flags carry a round across frames and across a disable.
 */
#pragma once

#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class ButtonManager;
class RemoteDestroy;

// One key of the number keypad: a press drops its number into the next display place.
class ClickButton : public engine::Component {
 public:
  enum class Button { None = 0, Button1 = 1, Button2 = 2, Button3 = 3, Button4 = 4 };
  static constexpr float kTapPixels = 45;

  engine::Ref<ButtonManager> butMan;
  engine::Ref<engine::GameObject> parent;
  engine::Ref<engine::GameObject> rendObj, textObj;
  engine::Ref<engine::GameObject> Number1, Number2, Number3, Number4, Number5;
  engine::Ref<engine::GameObject> Button1, Button2, Button3, Button4, Button5;
  engine::Ref<RemoteDestroy> destroy1, destroy2, destroy3, destroy4, destroy5;
  Button button = Button::None;
  bool isActive = false;
  // Place of the current press: 1 to 4 show a number, and 4 also starts the clearing.
  int buttonPos = 0;
  bool is1 = false, is2 = false, is3 = false, is4 = false, is5 = false;  // not read
  std::string eventPress = "intr_press_bre";
  std::string eventRelease = "intr_release_bre";
  bool incorrectBut = true;
  engine::Ref<engine::Transform> spawnPoint1, spawnPoint2, spawnPoint3, spawnPoint4;
  engine::Vector3 mouseDownPosition;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  bool IveBeenTapped() const;
  void AddInt() { buttonPos += 1; }
  void ResetInt() { buttonPos = 0; }
  void Correct() { incorrectBut = false; }
  void PlaySound();
  void Reset();
  void Reset1();

 private:
  std::array<engine::GameObject*, 5> Buttons() const;
  void SetColliders(bool on);
  engine::Routine Clearing();
  bool clearing_ = false;
  // Set when a disable interrupts the clearing, so OnEnable knows to finish it.
  bool clearCut_ = false;
};

}  // namespace game
