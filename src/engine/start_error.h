#pragma once

#include <stdexcept>

namespace tavrin {

/// Why the game cannot start, in words for the player, with the exit code that goes with it.
struct StartError : std::runtime_error {
    static constexpr int BadInput = 2;

    explicit StartError(const std::string& message, int exitCode = 1) : runtime_error(message), ExitCode(exitCode) {}

    int ExitCode;
};

} // namespace tavrin
