/*
 * Carries bytes both ways between a client and a server on the loopback address, one `Carry` call
 * per connection. Each call compares the shared `m_Armed` counter with the value it saw at its
 * start, which tells it whether to cut the connection at the client's next activity. `m_Closed`
 * counts the connections cut that way.
 */
#include "support/closing_relay.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <poll.h>

#include <array>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace tavrin::test {
namespace {

int PortOf(const std::string& url) {
    const auto schemeEnd = url.find("://");
    const auto portAt = schemeEnd == std::string::npos ? schemeEnd : url.find(':', schemeEnd + 3);
    if (portAt == std::string::npos)
        throw std::invalid_argument("The relay needs an address with a port");
    return std::stoi(url.substr(portAt + 1));
}

// Moves one chunk at most. End of input, an error and a partial write all give false, which ends
// the connection.
bool Pass(int from, int to) {
    std::array<char, 16384> chunk{};
    const ssize_t size = read(from, chunk.data(), chunk.size());
    return size > 0 && write(to, chunk.data(), static_cast<std::size_t>(size)) == size;
}

} // namespace

ClosingRelay::ClosingRelay(const std::string& serverUrl)
    : m_Scheme(serverUrl.substr(0, serverUrl.find("://"))), m_ServerPort(PortOf(serverUrl)),
      m_Listener([this](int client, const std::stop_token& stop) { Carry(client, stop); }) {}

std::string ClosingRelay::Url(const std::string& path) const {
    return fmt::format("{}://127.0.0.1:{}{}", m_Scheme, m_Listener.Port(), path);
}

void ClosingRelay::Carry(int client, const std::stop_token& stop) {
    // A connection that starts after `CloseAtNextWrite` already sees the raised count, so only
    // those begun earlier are cut.
    const int armedBefore = m_Armed;
    const int server = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address{.sin_family = AF_INET,
                              .sin_port = htons(static_cast<std::uint16_t>(m_ServerPort)),
                              .sin_addr = {htonl(INADDR_LOOPBACK)},
                              .sin_zero = {}};
    if (connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        std::array<pollfd, 2> waiting{
            {{.fd = client, .events = POLLIN, .revents = 0}, {.fd = server, .events = POLLIN, .revents = 0}}};
        while (!stop.stop_requested()) {
            // The 20 ms limit bounds how long a stop request goes unnoticed on a quiet connection.
            if (poll(waiting.data(), waiting.size(), 20) <= 0)
                continue;
            // The client's side comes first and is checked before anything is read, so the server
            // gets no part of the request that is cut off.
            if (waiting[0].revents != 0) {
                if (m_Armed > armedBefore) {
                    ++m_Closed;
                    break;
                }
                if (!Pass(client, server))
                    break;
            }
            if (waiting[1].revents != 0 && !Pass(server, client))
                break;
        }
    }
    close(server);
    close(client);
}

} // namespace tavrin::test
