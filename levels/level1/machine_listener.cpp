/*
 * Waits for three symbols in place with the lever down, then opens the lid and clears the puzzle
 * away. AddInt, RemoveInt and leverDown feed the state that Update polls. ItsSolved serves both a
 * fresh solve and one already recorded when Awake runs, and it ends by destroying its own object.
 */
#include "levels/level1/machine_listener.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "framework/save/save_system.h"
#include "framework/sound/audio_manager.h"

namespace game {

using namespace engine;

namespace {
void SwitchCollider(const Ref<GameObject>& go, bool on) {
  if (GameObject* g = go.get()) {
    if (Collider* c = g->GetComponent<Collider>()) c->SetEnabled(on);
  }
}
void DestroyIfThere(const Ref<GameObject>& go) {
  if (GameObject* g = go.get()) Destroy(g);
}
}  // namespace

void MachineListener::Awake() {
  // Repeats the solved changes without the opening sound.
  if (OpenedUp) ItsSolved(true);
}

void MachineListener::OnEnable() {
  // Contacts are dropped without exits while the room is hidden and enter again when it
  // shows, so both counts start over.
  currentMachineNumber = 0;
  leverDown = false;
}

void MachineListener::Update() {
  if (currentMachineNumber == 3 && leverDown && !OpenedUp) {
    // Set before Save so the solved state is there to be saved, and so this branch cannot run
    // twice.
    OpenedUp = true;
    SaveSystem::Save();
    ItsSolved(false);
  }
}

void MachineListener::AddInt() {
  ++currentMachineNumber;
  Debug::Log("MachineListener '{0}': {1} symbols in place", gameObject()->name(),
             currentMachineNumber);
}

void MachineListener::RemoveInt() {
  --currentMachineNumber;
  Debug::Log("MachineListener '{0}': {1} symbols in place", gameObject()->name(),
             currentMachineNumber);
}

void MachineListener::ItsSolved(bool gameLoad) {
  // The buttons' colliders go off and the lid's goes on; an object or collider that is not there
  // is skipped.
  SwitchCollider(button1, false);
  SwitchCollider(button2, false);
  SwitchCollider(button3, false);
  SwitchCollider(lid, true);
  if (GameObject* l = lid.get()) {
    if (const GameObject* open = ogPos.get())
      l->transform()->SetPosition(open->transform()->position());
  }
  for (const Ref<GameObject>* go :
       {&shutter1, &shutter2, &shutter3, &pressed1, &pressed2, &pressed3})
    DestroyIfThere(*go);
  currentMachineNumber = 0;
  if (!gameLoad) AudioManager::Instance()->TriggerEvent("well_treasure_open", gameObject());
  for (const Ref<GameObject>* go : {&negativeBut, &symTrig1, &symTrig2, &symTrig3})
    DestroyIfThere(*go);
  // Left until last, since the sound above is posted on this object.
  Destroy(gameObject());
}

}  // namespace game
