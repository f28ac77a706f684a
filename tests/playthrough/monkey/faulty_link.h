#pragma once

#include <QTcpServer>
#include <QTcpSocket>

#include <string>
#include <vector>

namespace tavrin::test {

/// A loopback port that passes connections on to another one, or fails them as a poor network does. Requests,
/// streams and sockets are all only bytes to it. It runs on the main loop.
class FaultyLink {
public:
    enum class Fault {
        None,
        Refuse, ///< Every connection is closed at once.
        Fail,   ///< Every request is answered with a server error.
        Hang,   ///< Connections are taken and never answered.
    };

    explicit FaultyLink(int targetPort);
    ~FaultyLink();

    /// The address, ending in "/".
    std::string Url() const;

    /// Drops the connections that are open, unless the link stays as it was.
    void Set(Fault fault);
    Fault Current() const { return m_Fault; }

private:
    struct Connection {
        QTcpSocket* Client;
        QTcpSocket* Target = nullptr; ///< Null unless the link passes it on.
    };

    void Accept();
    void Close(QTcpSocket* client);

    QTcpServer m_Server;
    int m_TargetPort;
    Fault m_Fault = Fault::None;
    std::vector<Connection> m_Connections;
};

} // namespace tavrin::test
