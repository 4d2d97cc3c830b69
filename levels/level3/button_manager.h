#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "levels/level3/click_button.h"

namespace engine {
class GameObject;
}

namespace game {

// The number keypad's check: Button1 to Button4 pressed in that order win; any other four
// presses buzz and clear.
class ButtonManager : public engine::Component {
 public:
  int buttonCount = 0;
  bool correctBut = true;
  engine::Ref<ClickButton> clickBut1, clickBut2, clickBut3, clickBut4, clickBut5;
  engine::Ref<engine::GameObject> BackButton;
  engine::Ref<engine::GameObject> Button1, Button2, Button3, Button4, Button5;
  engine::Ref<engine::GameObject> Button1On, Button2On, Button3On, Button4On, Button5On;
  engine::Ref<engine::GameObject> Text1, Text2, Text3, Text4, Text5;

  void OnDisable() override;

  void ButtonPressed(ClickButton::Button buttonType);
  void Reset();
  void PlaySoundWrong();
  void AddInt();
  void ResetInt();

 private:
  std::array<ClickButton*, 5> Clicks() const;
  void SetColliders(bool on);
  void SetBackCollider(bool on);
  engine::Routine WrongAnswer();
  bool wrong_ = false;
};

}  // namespace game
