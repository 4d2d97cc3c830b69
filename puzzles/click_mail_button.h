#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

class CombinationManager;

// A post-box lock's push button: a press through the input service shows it pressed, and
// a release near the press hands a live press to its lock. Every release near the press
// sounds "wrong" from the button; the lock's own "win" follows at its next frame.
class ClickMailButton : public engine::Component {
 public:
  static constexpr float kTapPixels = 15;

  bool isActive = false;                      // a press on it is in progress
  engine::Ref<engine::GameObject> buttonOn;   // scene value: the raised look
  engine::Ref<engine::GameObject> buttonOff;  // scene value: the pressed look
  engine::Ref<CombinationManager> combMan;    // scene value
  bool isButton = false;                      // scene value: this part can open the lock
  bool isSolved = false;                      // set by the lock while all needles are right
  engine::Vector3 mouseDownPosition{};        // pixels
  engine::Ref<engine::Collider> col;          // own, taken when enabled

  void Correct() { isSolved = true; }
  void Wrong() { isSolved = false; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void Controll_onTappedCollider(engine::Collider* collider, bool tapStart);

 private:
  void ShowPressed(bool pressed);
};

}  // namespace game
