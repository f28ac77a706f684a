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

sockaddr_in Loopback(int port) {
    return {.sin_family = AF_INET,
            .sin_port = htons(static_cast<std::uint16_t>(port)),
            .sin_addr = {htonl(INADDR_LOOPBACK)},
            .sin_zero = {}};
}

bool Pass(int from, int to) {
    std::array<char, 16384> chunk{};
    const ssize_t size = read(from, chunk.data(), chunk.size());
    return size > 0 && write(to, chunk.data(), static_cast<std::size_t>(size)) == size;
}

} // namespace

ClosingRelay::ClosingRelay(const std::string& serverUrl) {
    const auto schemeEnd = serverUrl.find("://");
    const auto portAt = serverUrl.find(':', schemeEnd + 3);
    if (schemeEnd == std::string::npos || portAt == std::string::npos)
        throw std::invalid_argument("The relay needs an address with a port");
    m_Scheme = serverUrl.substr(0, schemeEnd);
    m_ServerPort = std::stoi(serverUrl.substr(portAt + 1));

    m_Socket = socket(AF_INET, SOCK_STREAM, 0);
    auto address = Loopback(0);
    socklen_t size = sizeof address;
    if (bind(m_Socket, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(m_Socket, 16) != 0)
        throw std::runtime_error("The relay could not listen");
    getsockname(m_Socket, reinterpret_cast<sockaddr*>(&address), &size);
    m_Port = ntohs(address.sin_port);
    m_Acceptor = std::jthread([this](const std::stop_token& stop) { Accept(stop); });
}

ClosingRelay::~ClosingRelay() {
    m_Acceptor.request_stop();
    m_Acceptor.join();
    for (auto& connection : m_Connections)
        connection.request_stop();
    m_Connections.clear();
    close(m_Socket);
}

std::string ClosingRelay::Url(const std::string& path) const {
    return fmt::format("{}://127.0.0.1:{}{}", m_Scheme, m_Port, path);
}

void ClosingRelay::Accept(const std::stop_token& stop) {
    pollfd waiting{.fd = m_Socket, .events = POLLIN, .revents = 0};
    while (!stop.stop_requested())
        if (poll(&waiting, 1, 20) > 0) {
            const int client = accept(m_Socket, nullptr, nullptr);
            m_Connections.emplace_back(
                [this, client, armed = m_Armed.load()](const std::stop_token& ended) { Carry(client, armed, ended); });
        }
}

void ClosingRelay::Carry(int client, int armedBefore, const std::stop_token& stop) {
    const int server = socket(AF_INET, SOCK_STREAM, 0);
    const auto address = Loopback(m_ServerPort);
    if (connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        std::array<pollfd, 2> waiting{
            {{.fd = client, .events = POLLIN, .revents = 0}, {.fd = server, .events = POLLIN, .revents = 0}}};
        while (!stop.stop_requested()) {
            if (poll(waiting.data(), waiting.size(), 20) <= 0)
                continue;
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
