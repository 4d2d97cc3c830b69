#include "framework/core/event.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/core/component.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"

namespace game::detail {

namespace {

std::string ClassName(const engine::Object& object) {
  const char* mangled = typeid(object).name();
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && demangled ? demangled.get() : mangled;
  std::size_t colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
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
