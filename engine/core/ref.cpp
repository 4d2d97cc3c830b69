#include "engine/core/ref.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace engine::detail {

void DeadRefDereferenced(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  const std::string name = status == 0 && demangled ? demangled.get() : type.name();
  std::fprintf(stderr, "Dereferenced a dead or empty Ref<%s>\n", name.c_str());
  std::fflush(stderr);
  std::abort();
}

}  // namespace engine::detail
