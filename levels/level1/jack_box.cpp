/*
 * Checks crank moves one by one against the stored combination and opens the box when the last one
 * matches. SetTransition advances or clears pick, and OpenTheBox launches the doll, the lid
 * animation, the save and the ticket. Solved is static, so all boxes share it; Awake reads it to
 * pose the lid already open.
 */
#include "levels/level1/jack_box.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/input/key_code.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/platform/application.h"
#include "framework/input/developer_keys.h"
#include "framework/save/save_system.h"
#include "framework/sound/audio_manager.h"
#include "levels/level1/puppet_controller.h"
#include "levels/level1/ticket_box.h"

namespace game {

using namespace engine;

void JackBox::Awake() {
  if (Transform* l = lid.get()) {
    l->SetLocalRotation(Quaternion::Euler(Solved ? kOpenAngle : 0.0f, 0, 0));
  }
  if (combination.empty()) {
    Debug::LogWarning("JackBox on {0}: no combination set; no move opens it", gameObject()->name());
  }
}

void JackBox::SetTransition(bool toLeft) {
  if (Solved) return;
  // A developer's shortcut in the editor: any move with Left Shift held opens it.
  if (Application::isEditor() && Input::GetKey(DeveloperKeys::Of(DevKey::OpenJackBox))) {
    OpenTheBox();
    return;
  }
  if (combination.empty()) return;
  // pick is public and is also written from outside, so it is brought back into range before it is
  // used as an index.
  if (pick < 0 || pick >= static_cast<int>(combination.size())) pick = 0;
  if (toLeft == combination[static_cast<std::size_t>(pick)]) {
    ++pick;
    // With three moves in the combination, matches take pick to 1, 2 and then 3, which equals the
    // size and opens the box.
    if (pick == static_cast<int>(combination.size())) OpenTheBox();
  } else {
    // The wrong move is not taken as the first move of a new try.
    pick = 0;
  }
}

void JackBox::OpenTheBox() {
  if (PuppetController* doll = jack.get()) doll->PuppetJump();
  StartRoutine(LidRoutine());
  // Set before Save so that the box already counts as open when the game is saved; it also makes
  // SetTransition ignore further moves.
  Solved = true;
  SaveSystem::Save();
  if (TicketBox* ticket = ticketBox.get()) ticket->ShowTheTicket();
}

Routine JackBox::LidRoutine() {
  AudioManager* audio = AudioManager::Instance();
  audio->TriggerEvent("jib_box_open_spring", gameObject());
  audio->TriggerEvent("jib_box_open_lid", gameObject());
  audio->TriggerEvent("jib_doll_post_pop_up_movement", gameObject());
  float lerp = 0;
  do {
    lerp += kLidSpeed * Time::deltaTime();
    if (Transform* l = lid.get()) {
      // Doubling the progress opens the lid fully at 0.5, after 0.2 seconds at 2.5 per second; the
      // remaining 0.2 seconds hold it there.
      l->SetLocalRotation(Quaternion::Euler(Mathf::SmoothStep(0, kOpenAngle, 2 * lerp), 0, 0));
    }
    co_await NextFrame();
  } while (lerp < 1);
}

}  // namespace game
