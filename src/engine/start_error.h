#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace tavrin {

/// Why the game cannot start, in words for the player, with the exit code that goes with it. `Detail` names what
/// failed and how, such as a file and the system's reason: it goes to the log and so to a bug report, never to the
/// screen, as its paths name the player's own folders.
struct StartError : std::runtime_error {
    static constexpr int BadInput = 2;

    explicit StartError(const std::string& message, int exitCode = 1) : runtime_error(message), ExitCode(exitCode) {}
    StartError(const std::string& message, std::string detail)
        : runtime_error(message), Detail(std::move(detail)), ExitCode(1) {}

    std::string Detail;
    int ExitCode;
};

} // namespace tavrin
