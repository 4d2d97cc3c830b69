#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// The well's treasure machine: it opens once all three symbol triggers are occupied and
// the chest lever is down, and stays open ("01.Well"). Opened, it frees the chest lid,
// removes the symbol works and itself.
class MachineListener : public engine::Component {
 public:
  static inline bool OpenedUp = false;  // key "01.Well"

  int currentMachineNumber = 0;  // occupied symbol triggers
  bool leverDown = false;
  engine::Ref<engine::GameObject> button1, button2, button3;  // their colliders go off
  engine::Ref<engine::GameObject> pressed1, pressed2, pressed3;
  engine::Ref<engine::GameObject> shutter1, shutter2, shutter3;
  engine::Ref<engine::GameObject> symTrig1, symTrig2, symTrig3;
  engine::Ref<engine::GameObject> negativeBut;
  engine::Ref<engine::GameObject> lid;         // the chest lid; tappable once open
  engine::Ref<engine::GameObject> ogPos;       // where the lid stands open
  engine::Ref<engine::Transform> smallButton;  // nothing reads it

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  void AddInt();
  void RemoveInt();
  void PulledLeverDown() { leverDown = true; }
  void PulledLeverUp() { leverDown = false; }
  // The opened look; gameLoad (restored from the save) opens without the sound.
  void ItsSolved(bool gameLoad);
};

}  // namespace game
