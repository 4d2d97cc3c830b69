#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// The readable name of a type for logs: "engine::GameObject".
std::string FullTypeName(const std::type_info& type);
// The class name alone, without its namespaces: "GameObject".
std::string ShortTypeName(const std::type_info& type);

}  // namespace engine
