/*
 * The parts of Event that need no template: recording who subscribed and warning once that owner
 * is gone.
 */
#include "framework/core/event.h"

#include <typeinfo>

#include "engine/core/component.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/type_name.h"

namespace game::detail {

void DescribeEventOwner(const engine::Object& owner, EventOwner& into) {
  into.object = const_cast<engine::Object*>(&owner);
  // A null key marks an object owner; IsDead relies on it.
  into.key = nullptr;
  // Gives the most derived type, and type_info lives until the program ends, so the pointer
  // outlasts the owner.
  into.type = &typeid(owner);
  // A component's own name is empty; logs name the object it sits on.
  const auto* c = dynamic_cast<const engine::Component*>(&owner);
  into.name = c && c->gameObject() ? c->gameObject()->name() : owner.name();
}

void WarnDeadEventOwner(const EventOwner& owner) {
  engine::Debug::LogWarning(
      "Event subscriber '{0}' ({1}) was destroyed without unsubscribing; its handlers are "
      "dropped",
      owner.name, owner.type ? engine::ShortTypeName(*owner.type) : std::string("?"));
}

}  // namespace game::detail
