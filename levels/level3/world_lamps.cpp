/*
 * A press is noted by the tap handler and settled on release, where SwitchIt changes the lamp,
 * reports to the manager, stores the state and saves. PrepareLight must run first, since it sets
 * the number and the tag flag that SwitchIt relies on.
 */
#include "levels/level3/world_lamps.h"

#include <array>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/platform/application.h"
#include "framework/input/controll.h"
#include "framework/save/save_system.h"
#include "framework/sound/audio_manager.h"
#include "levels/level3/gate_lights.h"
#include "levels/level3/world_lamp_manager.h"

namespace game {

using namespace engine;

bool* WorldLamps::Saved(int id) {
  static const std::array<bool*, 24> kSlots{&On01, &On02, &On03, &On04, &On05, &On06, &On07, &On08,
                                            &On09, &On10, &On11, &On12, &On13, &On14, &On15, &On16,
                                            &On17, &On18, &On19, &On20, &On21, &On22, &On23, &On24};
  if (id < 1 || id > static_cast<int>(kSlots.size())) return nullptr;
  return kSlots[static_cast<std::size_t>(id - 1)];
}

void WorldLamps::PrepareLight(int number) {
  myLight = GetComponent<GateLights>();
  lit = CompareTag("On");
  id = number;
  // With the gate already open, its lights show the solution, and SwitchIt no longer changes them.
  if (WorldLampManager::GateOpened) {
    if (GateLights* l = myLight.get()) l->SwitchIt(lit);
  }
  const bool* saved = Saved(id);
  // isOn starts false, so a lamp saved as dark changes nothing, while one saved as lit goes
  // through the counting below.
  SwitchIt(saved && *saved, false);
}

void WorldLamps::SwitchIt(bool active, bool playSound) {
  if (playSound) {
    AudioManager::Instance()->TriggerEvent(active ? "lightbulb_on" : "lightbulb_off", gameObject());
  }
  // Without this return, setting the same state again would count the lamp twice.
  if (active == isOn) return;
  isOn = active;
  if (GameObject* o = on.get()) o->SetActive(isOn);
  if (GameObject* o = off.get()) o->SetActive(!isOn);
  if (!WorldLampManager::GateOpened) {
    if (GateLights* l = myLight.get()) l->SwitchIt(isOn);
  }
  if (WorldLampManager* m = woMan.get()) {
    if (lit) {
      m->ChangeOnInt(isOn == lit);
    } else {
      // Each count goes up when a lamp becomes right and down when it becomes wrong: lighting the
      // first untagged lamp takes offLamps from 11 to 10.
      m->ChangeOffInt(isOn == lit);
    }
  }
  if (bool* saved = Saved(id)) *saved = isOn;
  SaveSystem::Save();
}

void WorldLamps::OnEnable() {
  col = GetComponent<Collider>();
  Controll::onTappedCollider.Add(this, [this](Collider* c, bool tapStart) {
    if (!tapStart || isActive || !c || c != col.get()) return;
    AudioManager::Instance()->TriggerEvent("intr_press_bre", gameObject());
    isActive = true;
    mouseDownPosition = Controll::PointerPosition();
  });
}

void WorldLamps::OnDisable() { Controll::onTappedCollider.Remove(this); }

void WorldLamps::Update() {
  if (!isActive || !Input::GetMouseButtonUp(0)) return;
  if (!Controll::FingerMoved(mouseDownPosition, kTapPixels)) {
    // In the editor, left shift sets the lamp to its solution state instead of toggling it.
    const bool shortcut = Application::isEditor() && Input::GetKey(KeyCode::LeftShift);
    SwitchIt(shortcut ? lit : !isOn, true);
  }
  isActive = false;
}

}  // namespace game
