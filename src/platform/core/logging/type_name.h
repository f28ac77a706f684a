#pragma once

#include <string>
#include <typeinfo>

namespace tavrin::pelk {

/// The name of a type as the source spells it, with its namespaces.
std::string FullTypeName(const std::type_info& type);

} // namespace tavrin::pelk
