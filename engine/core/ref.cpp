/*
 * Prints the handle's type to stderr, flushing before the abort so the message isn't lost.
 */
#include "engine/core/ref.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/type_name.h"

namespace engine::detail {

void DeadRefDereferenced(const std::type_info& type) {
  std::fprintf(stderr, "Dereferenced a dead or empty Ref<%s>\n", FullTypeName(type).c_str());
  std::fflush(stderr);
  std::abort();
}

}  // namespace engine::detail
