/*
 * Turns key codes into names and names into codes through one table indexed by the enum's numeric
 * value. KeyName indexes the table directly, while KeyFromName searches it and casts the matching
 * position back to a KeyCode, so both depend on the names standing in exactly the enum's order.
 */
#include "engine/input/key_code.h"

#include <array>
#include <cstddef>

namespace engine {

namespace {

constexpr std::array<std::string_view, static_cast<std::size_t>(KeyCode::Count)> kNames = {
    "",           "a",           "b",         "c",          "d",        "e",         "f",
    "g",          "h",           "i",         "j",          "k",        "l",         "m",
    "n",          "o",           "p",         "q",          "r",        "s",         "t",
    "u",          "v",           "w",         "x",          "y",        "z",         "0",
    "1",          "2",           "3",         "4",          "5",        "6",         "7",
    "8",          "9",           "f1",        "f2",         "f3",       "f4",        "f5",
    "f6",         "f7",          "f8",        "f9",         "f10",      "f11",       "f12",
    "up",         "down",        "left",      "right",      "space",    "escape",    "return",
    "tab",        "backspace",   "delete",    "home",       "end",      "page up",   "page down",
    "left shift", "right shift", "left ctrl", "right ctrl", "left alt", "right alt", "mouse 0",
    "mouse 1",    "mouse 2",
};
// A missing name leaves the last slot empty and stops the build. Swapped names inside the table
// still compile, so their order has to be kept by hand.
static_assert(kNames.back() == "mouse 2", "one name per key code, in enum order");

// Folds ASCII letters only, so matching does not depend on the locale.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

}  // namespace

std::string_view KeyName(KeyCode key) {
  // A negative code becomes a huge index here, so the one upper-bound test rejects it as well.
  const auto i = static_cast<std::size_t>(key);
  return i < kNames.size() ? kNames[i] : std::string_view();
}

KeyCode KeyFromName(std::string_view name) {
  if (name.empty()) return KeyCode::None;
  // Slot 0 is the empty name of None, so the search starts at 1.
  for (std::size_t i = 1; i < kNames.size(); ++i) {
    if (EqualsIgnoreCase(name, kNames[i])) return static_cast<KeyCode>(i);
  }
  if (EqualsIgnoreCase(name, "enter")) return KeyCode::Return;
  return KeyCode::None;
}

}  // namespace engine
