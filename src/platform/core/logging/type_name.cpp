/*
 * Demangles the name in type_info, which GCC and Clang give in mangled form.
 */
#include "platform/core/logging/type_name.h"

#include <boost/core/demangle.hpp>

namespace tavrin::pelk {

std::string FullTypeName(const std::type_info& type) {
    return boost::core::demangle(type.name());
}

} // namespace tavrin::pelk
