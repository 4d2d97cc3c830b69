/*
 * Turns a mangled type name into the bare class name.
 */
#include "framework/core/singleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace game {

std::string DemangleTypeName(const char* mangled) {
  int status = 0;
  // __cxa_demangle allocates with malloc, so the buffer must go to free.
  std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                           std::free);
  std::string name = status == 0 && d ? d.get() : mangled;
  // game::Fade becomes Fade.
  std::size_t colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace game
