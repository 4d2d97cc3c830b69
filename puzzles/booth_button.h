#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

// A button of the ticket booth's close-up: while the close-up is active, a press on its own
// collider shows the pressed look and acts once; the release shows the plain look again.
// It polls the pointer itself, so the input service's blocking does not apply.
class BoothButton : public engine::Component {
 public:
  bool isActive = false;  // held down
  engine::Ref<engine::GameObject> pressed;
  engine::Ref<engine::GameObject> notPressed;

  // The nearest collider under the pointer on the default cast layers is this button's.
  bool IveBeenTapped() const;

  void Awake() override;
  void Update() override;

 protected:
  // What a press does, after the pressed look is shown.
  virtual void Pressed() = 0;

 private:
  void ShowPressed(bool down);

  engine::Ref<engine::Collider> collider_;
};

}  // namespace game
