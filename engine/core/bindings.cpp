/*
 * Looks up methods by name in one shared table and calls them on a component whose type matches.
 */
#include "engine/core/bindings.h"

#include "engine/core/component.h"

namespace engine {

std::vector<Bindings::Entry>& Bindings::Table() {
  // Built on first use, so registrations made during static initialization find it ready.
  static std::vector<Entry> table;
  return table;
}

bool Bindings::Invoke(Component* component, std::string_view name, const MessageArg& arg) {
  if (!component) return false;
  // The earliest matching registration wins.
  for (const Entry& e : Table()) {
    if (e.name == name && e.matches(component)) {
      e.invoke(component, arg);
      return true;
    }
  }
  return false;
}

bool Bindings::Has(Component* component, std::string_view name) {
  for (const Entry& e : Table()) {
    if (e.name == name && e.matches(component)) return true;
  }
  return false;
}

}  // namespace engine
