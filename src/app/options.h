#pragma once

#include "engine/device.h"

#include <span>
#include <string>

namespace tavrin::cindra {

/// What the command line asks for.
struct Options {
    /// Raises `StartError`, naming the option that is wrong.
    static Options Parse(std::span<const std::string> arguments);
    static std::string Usage();

    bool ShowHelp = false;
    bool ShowVersion = false;
    Device Screen = Phone;
    std::string Environment; ///< Empty for the one that the build names.
    std::string ServerUrl;   ///< Empty for the one of the settings, or else of the environment.
    std::string Scene = "Preloader";
};

} // namespace tavrin::cindra
