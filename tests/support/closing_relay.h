#pragma once

#include "support/loopback_listener.h"

#include <atomic>
#include <string>

namespace tavrin::test {

/// A loopback relay to a server that, once told, closes each connection that it carries at that time as soon as its
/// client writes again, passing on nothing of what came: as a server closes an idle kept-alive connection while the
/// next request goes out. TLS passes through it untouched.
class ClosingRelay {
public:
    /// Relays to the port of `serverUrl`.
    explicit ClosingRelay(const std::string& serverUrl);

    /// The server's address for `path`, by way of the relay.
    std::string Url(const std::string& path = "/") const;

    void CloseAtNextWrite() { ++m_Armed; }
    int Closed() const { return m_Closed; }

private:
    void Carry(int client, const std::stop_token& stop);

    std::string m_Scheme;
    int m_ServerPort = 0;
    std::atomic<int> m_Armed = 0;
    std::atomic<int> m_Closed = 0;
    LoopbackListener m_Listener;
};

} // namespace tavrin::test
