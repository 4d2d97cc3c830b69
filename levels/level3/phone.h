#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "framework/input/swiping.h"

namespace engine {
class GameObject;
}

namespace game {

class BirdBeakAnim;
class Ladder;
class PhoneButton;
class PhoneSlot;
class PhoneTexts;
class StartAnimation;
class VerticalSwipeCam;

// The level-3 phone: each sister dials her own code on her own keys, then touches the
// cup. A wrong entry is wiped with a buzz; the right one rings, is saved and lowers the
// ladder to the floor above.
class Phone : public engine::Component, public IAllowSwiping {
 public:
  static inline bool IsSolved = false;  // key "03.Phone"
  static inline float duration = 0;     // not read

  std::string brennaButtons, brennaCode;
  std::string isoldeButtons, isoldeCode;
  std::vector<engine::Ref<PhoneSlot>> slots;
  std::vector<engine::Ref<PhoneButton>> buttons;
  std::vector<engine::Ref<engine::GameObject>> butLights;  // on while the entry is not full
  engine::Ref<StartAnimation> sAnim;
  engine::Ref<engine::GameObject> cup;
  engine::Ref<game::VerticalSwipeCam> cam;
  engine::Ref<game::Ladder> ladder;
  engine::Ref<PhoneTexts> texts;
  engine::Ref<BirdBeakAnim> birdBeakAnim;
  std::string code;
  int buttonCount = 0;
  int cupCall = 0;
  bool correctBut = true;
  bool autoSolve = false;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  bool PressedEnoughButtons() const { return buttonCount >= static_cast<int>(code.size()); }
  bool CanSwipe() override;
  // False when the scene's strings did not fit and the phone refused to set up.
  bool ready() const { return ready_; }

  void ButtonPressed(char symbol);
  void CupTouched();
  void Reset();
  void AutoSolve();
  engine::Routine RotateCup(float angle, bool repeat);

 private:
  bool Fits(const std::string& symbols) const;
  engine::Routine WrongEntry();
  engine::Routine StopRinging();

  bool ready_ = false;
  bool started_ = false;
  bool wrongRunning_ = false;
  bool ringing_ = false;
};

}  // namespace game
