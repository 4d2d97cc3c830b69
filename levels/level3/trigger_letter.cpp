/*
 * Start fetches the manager from its object, and matching colliders then raise its count on
 * entering and lower it on leaving.
 */
#include "levels/level3/trigger_letter.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "levels/level3/wheel_name_manager.h"

namespace game {

using namespace engine;

void TriggerLetter::Start() {
  if (GameObject* o = nameManObj.get()) nameMan = o->GetComponent<WheelNameManager>();
}

bool TriggerLetter::IsRight(const Collider* other) const {
  // An empty tagName matches nothing, so a window without a tag set never counts.
  return other && !tagName.empty() && other->gameObject()->tag() == tagName;
}

void TriggerLetter::OnTriggerEnter(Collider* other) {
  if (WheelNameManager* m = nameMan.get(); m && IsRight(other)) m->nameNo += 1;
}

void TriggerLetter::OnTriggerExit(Collider* other) {
  if (WheelNameManager* m = nameMan.get(); m && IsRight(other)) m->nameNo -= 1;
}

}  // namespace game
