/*
 * Starts the local server on the port given as an argument, prints its address and sleeps until a
 * signal arrives; leaving the try block then destroys the server, which stops it.
 */
#include "engine/folders.h"
#include "local_server/local_server.h"

#include <fmt/format.h>

#include <charconv>
#include <csignal>
#include <optional>

namespace {

constexpr int DefaultPort = 8750;

std::optional<int> ParsePort(std::string_view text) {
    // The 16-bit type sets the range: 65536 is an error, 80a stops short of the end, and 0 passes,
    // to take a free port.
    std::uint16_t port = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), port);
    return error == std::errc() && end == text.end() ? std::optional<int>(port) : std::nullopt;
}

} // namespace

int main(int argc, char** argv) {
    const auto port = argc == 1 ? DefaultPort : ParsePort(argv[1]);
    if (argc > 2 || !port) {
        fmt::print(stderr, "Usage: cindra-server [PORT]\nServes the game on loopback, by default on port {}.\n",
                   DefaultPort);
        return 2;
    }

    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t stop;
    sigemptyset(&stop);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaddset(&stop, signal);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);

    try {
        const tavrin::server::LocalServer server(tavrin::FolderPaths::OfUser().State / "local_server", *port);
        fmt::print("{}\n", server.Url());
        // A piped stdout is buffered, and the wait below would hold the address back.
        std::fflush(stdout);
        int received = 0;
        // sigwait returns 0 once a signal has come, which makes the exit status 0.
        return sigwait(&stop, &received);
    } catch (const std::exception& error) {
        fmt::print(stderr, "cindra-server: {}\n", error.what());
        return 1;
    }
}
