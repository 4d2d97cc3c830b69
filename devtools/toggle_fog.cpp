/*
 * Finds the scenery for its type by name in Awake, and again on a press if the main object is
 * missing. A press inverts the main object's state and gives the result to the second object and
 * the button's image.
 */
#include "devtools/toggle_fog.h"

#include <initializer_list>

#include "devtools/toggle_look.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"

namespace game {

using namespace engine;

namespace {

GameObject* FirstFound(std::initializer_list<const char*> names) {
  // The order of the names is their priority: a later one is tried only when those before it are
  // not found.
  for (const char* name : names) {
    if (GameObject* go = GameObject::Find(name)) return go;
  }
  return nullptr;
}

}  // namespace

void ToggleFog::Awake() { GetObject(); }

void ToggleFog::GetObject() {
  switch (type) {
    case ToggleType::Hills:
      objA = FirstFound({"HillsAndEdges", "HillsAndEdges03"});
      objB = secondHillsName.empty() ? nullptr : GameObject::Find(secondHillsName);
      break;
    case ToggleType::Mist:
      // "Mist " with its trailing blank is the name the scenes give it.
      objA = FirstFound({"Mist ", "Mist02", "Mist04"});
      break;
    case ToggleType::Rain:
      objA = GameObject::Find("Rain");
      break;
  }
}

void ToggleFog::ToggleFogObject() {
  // Only objA decides whether to look again, so objB is refreshed together with it.
  if (!objA) GetObject();
  GameObject* a = objA.get();
  if (!a) return;
  // Read once before switching, because objB, the image and the log all follow it. If objA is
  // hidden while objB shows, both end up shown.
  const bool wasActive = a->activeInHierarchy();
  a->SetActive(!wasActive);
  if (GameObject* b = objB.get()) b->SetActive(!wasActive);
  ShowToggleLook(image.get(), !wasActive);
  Debug::Log("{0} {1}", a->name(), wasActive ? "hidden" : "shown");
}

}  // namespace game
