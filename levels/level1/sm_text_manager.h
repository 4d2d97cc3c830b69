#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class GameObject;
}

namespace game {

// Counts the house's two finds (the machine's start, the moth's landing); 2.5 seconds
// after the second it sets the found text's title animation going. The count lives
// only while the scene does.
class SMTextManager : public engine::Component {
 public:
  static constexpr int kFinds = 2;
  static constexpr float kDelay = 2.5f;  // seconds, restarted whole after leaving the room

  int allText = 0;                        // finds counted in this scene
  engine::Ref<engine::GameObject> fText;  // scene value: carries the AnimateTitleText

  void AddInt();

  void OnEnable() override;

 private:
  void StartWait();
  engine::Routine ShowFoundText();
  engine::RoutineHandle wait_;
  bool shown_ = false;
};

}  // namespace game
