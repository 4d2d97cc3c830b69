#include "framework/core/event.h"

#include <typeinfo>

#include "engine/core/component.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/type_name.h"

namespace game::detail {

namespace {

std::string ClassName(const engine::Object& object) {
  return engine::ShortTypeName(typeid(object));
}

}  // namespace

EventOwner DescribeEventOwner(const engine::Object& owner) {
  EventOwner o;
  o.object = const_cast<engine::Object*>(&owner);
  if (const auto* c = dynamic_cast<const engine::Component*>(&owner)) {
    // A component's own name is empty; logs name the object it sits on.
    o.name = c->gameObject() ? c->gameObject()->name() : owner.name();
    o.type = c->TypeName();
  } else {
    o.name = owner.name();
    o.type = ClassName(owner);
  }
  return o;
}

void WarnDeadEventOwner(const EventOwner& owner) {
  engine::Debug::LogWarning(
      "Event subscriber '{0}' ({1}) was destroyed without unsubscribing; its handlers are "
      "dropped",
      owner.name, owner.type);
}

}  // namespace game::detail
