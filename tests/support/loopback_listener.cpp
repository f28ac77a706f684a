/*
 * Binds a TCP socket to a free loopback port and lets an acceptor thread hand each connection to
 * the given function on a thread of its own. The list of connections has no lock: the acceptor
 * alone adds to it, and Stop reads it once that thread has been joined.
 */
#include "support/loopback_listener.h"

#include <arpa/inet.h>
#include <poll.h>

#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace tavrin::test {

LoopbackListener::LoopbackListener(Server serve) : m_Serve(std::move(serve)) {
    m_Socket = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof address;
    if (bind(m_Socket, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(m_Socket, 16) != 0)
        throw std::runtime_error("The test server could not listen");
    // Port 0 left the choice to the system, so the real port is read back from the bound socket.
    getsockname(m_Socket, reinterpret_cast<sockaddr*>(&address), &size);
    m_Port = ntohs(address.sin_port);
    m_Acceptor = std::jthread([this](const std::stop_token& stop) { Accept(stop); });
}

void LoopbackListener::Stop() {
    // A second call, such as the destructor's after an explicit one, ends here.
    if (m_Socket < 0)
        return;
    m_Acceptor.request_stop();
    m_Acceptor.join();
    // All are asked before clear() joins them one by one, so they wind down side by side.
    for (auto& connection : m_Connections)
        connection.request_stop();
    m_Connections.clear();
    close(m_Socket);
    m_Socket = -1;
}

void LoopbackListener::Accept(const std::stop_token& stop) {
    pollfd waiting{.fd = m_Socket, .events = POLLIN, .revents = 0};
    // The wait lasts 20 ms at most, so a stop is noticed even when nobody connects.
    while (!stop.stop_requested())
        if (poll(&waiting, 1, 20) > 0) {
            const int connection = accept(m_Socket, nullptr, nullptr);
            m_Connections.emplace_back(
                [this, connection](const std::stop_token& ended) { m_Serve(connection, ended); });
        }
}

} // namespace tavrin::test
