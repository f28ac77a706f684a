#pragma once

#include <nlohmann/ordered_map.hpp>

#include <string>

namespace tavrin::cindra {

/// Texts by key, in the order in which the keys were first set.
using TextMap = nlohmann::ordered_map<std::string, std::string>;

} // namespace tavrin::cindra
