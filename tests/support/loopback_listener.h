#pragma once

#include <functional>
#include <thread>
#include <vector>

namespace tavrin::test {

/// A port on loopback that serves each connection that it takes on a thread of its own, until it stops.
class LoopbackListener {
public:
    /// Serves the connection, whose socket it then closes, until the token asks it to stop.
    using Server = std::function<void(int socket, const std::stop_token& stop)>;

    explicit LoopbackListener(Server serve);
    ~LoopbackListener() { Stop(); }

    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;

    int Port() const { return m_Port; }

    /// Takes no more connections and waits for those taken to end. Call it before what serves them goes.
    void Stop();

private:
    void Accept(const std::stop_token& stop);

    Server m_Serve;
    int m_Socket = -1;
    int m_Port = 0;
    std::vector<std::jthread> m_Connections; // Touched by the acceptor alone until it has ended.
    std::jthread m_Acceptor;
};

} // namespace tavrin::test
