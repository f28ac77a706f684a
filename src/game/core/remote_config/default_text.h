#pragma once

#include "engine/resources.h"

#include <stdexcept>

namespace tavrin::cindra {

/// One of the texts that the game ships as the default of a remote value.
inline std::string LoadDefaultText(const std::string& path) {
    if (auto text = LoadTextResource(path))
        return std::move(*text);
    throw std::runtime_error("The resource " + path + " is missing");
}

} // namespace tavrin::cindra
