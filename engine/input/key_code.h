#pragma once

#include <string_view>

namespace engine {

// The keys the game reads. Every key also has a lower-case name ("space", "left shift",
// "a", "1", "f8", "up"); names and codes are interchangeable wherever input takes a key.
enum class KeyCode {
  None = 0,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Alpha0,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  UpArrow,
  DownArrow,
  LeftArrow,
  RightArrow,
  Space,
  Escape,
  Return,
  Tab,
  Backspace,
  Delete,
  Home,
  End,
  PageUp,
  PageDown,
  LeftShift,
  RightShift,
  LeftControl,
  RightControl,
  LeftAlt,
  RightAlt,
  Mouse0,
  Mouse1,
  Mouse2,  // the pointer buttons, as keys
  Count
};

// "" for None and out-of-range codes.
std::string_view KeyName(KeyCode key);
// Case-insensitive; "enter" is also Return. KeyCode::None when the name is unknown.
KeyCode KeyFromName(std::string_view name);

}  // namespace engine
