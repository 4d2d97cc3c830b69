/*
 * Keeps one accessor per type and member name in a single table, which Register fills and Find
 * searches by splitting the property at its first dot.
 */
#include "engine/animation/animated_properties.h"

#include <deque>

namespace engine {

namespace {
// A deque keeps accessors in place, so binders may hold pointers to them.
std::deque<AnimatedProperties::Accessor>& Table() {
  static std::deque<AnimatedProperties::Accessor> table;
  return table;
}
}  // namespace

void AnimatedProperties::Add(Accessor accessor) {
  // Registering a pair again overwrites its accessor in place, so pointers handed out by Find stay
  // valid.
  for (Accessor& a : Table()) {
    if (a.typeName == accessor.typeName && a.member == accessor.member) {
      a = std::move(accessor);
      return;
    }
  }
  Table().push_back(std::move(accessor));
}

const AnimatedProperties::Accessor* AnimatedProperties::Find(std::string_view property) {
  std::size_t dot = property.find('.');
  if (dot == std::string_view::npos) return nullptr;
  std::string_view type = property.substr(0, dot);
  std::string_view member = property.substr(dot + 1);
  for (const Accessor& a : Table()) {
    if (a.typeName == type && a.member == member) return &a;
  }
  return nullptr;
}

}  // namespace engine
