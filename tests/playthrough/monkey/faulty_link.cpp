/*
 * Passes TCP connections from a free local port on to a target port and can make them fail on
 * demand. The current fault is looked at when a connection is accepted, and changing it closes the
 * open ones so that new connections meet the new behaviour. Client and target sockets are kept in
 * pairs, and Close takes a pair apart whichever side ends first.
 */
#include "playthrough/monkey/faulty_link.h"

namespace tavrin::test {
namespace {

// An empty body and a closing connection make this a complete reply, so the client need not wait
// for more.
constexpr std::string_view ServerError =
    "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";

void Forward(QTcpSocket& from, QTcpSocket& to) {
    // Until the target is connected nothing is read, so early bytes stay in the client's buffer.
    // The target's connected signal calls this again and sends them on.
    if (to.state() == QAbstractSocket::ConnectedState)
        to.write(from.readAll());
}

} // namespace

FaultyLink::FaultyLink(int targetPort) : m_TargetPort(targetPort) {
    if (!m_Server.listen(QHostAddress::LocalHost))
        throw std::runtime_error("The link found no free port: " + m_Server.errorString().toStdString());
    QObject::connect(&m_Server, &QTcpServer::newConnection, [this] { Accept(); });
}

FaultyLink::~FaultyLink() {
    // Close removes the entry from the list, which is what ends this loop.
    while (!m_Connections.empty())
        Close(m_Connections.back().Client);
}

std::string FaultyLink::Url() const {
    return "http://127.0.0.1:" + std::to_string(m_Server.serverPort()) + "/";
}

void FaultyLink::Set(Fault fault) {
    // Setting the fault already in force leaves the open connections alone.
    if (std::exchange(m_Fault, fault) == fault)
        return;
    while (!m_Connections.empty())
        Close(m_Connections.back().Client);
}

void FaultyLink::Accept() {
    while (QTcpSocket* client = m_Server.nextPendingConnection()) {
        if (m_Fault == Fault::Refuse) {
            client->abort();
            client->deleteLater();
            continue;
        }
        auto& connection = m_Connections.emplace_back(client);
        QObject::connect(client, &QTcpSocket::disconnected, client, [this, client] { Close(client); });
        // The connection stays open, but its data is neither read nor answered.
        if (m_Fault == Fault::Hang)
            continue;
        if (m_Fault == Fault::Fail) {
            // Once the request's head has come, whatever its body.
            QObject::connect(client, &QTcpSocket::readyRead, client, [client] {
                // Peeking leaves the bytes in place, so a head that arrives in pieces is found
                // once it is whole. The property prevents a second reply when the body comes in
                // later.
                if (client->property("answered").toBool() || !client->peek(1 << 16).contains("\r\n\r\n"))
                    return;
                client->setProperty("answered", true);
                client->write(ServerError.data(), static_cast<qint64>(ServerError.size()));
                client->disconnectFromHost();
            });
            continue;
        }

        auto* target = new QTcpSocket();
        connection.Target = target;
        QObject::connect(client, &QTcpSocket::readyRead, target, [client, target] { Forward(*client, *target); });
        QObject::connect(target, &QTcpSocket::connected, target, [client, target] { Forward(*client, *target); });
        QObject::connect(target, &QTcpSocket::readyRead, client, [client, target] { Forward(*target, *client); });
        QObject::connect(target, &QTcpSocket::disconnected, client, [this, client] { Close(client); });
        QObject::connect(target, &QTcpSocket::errorOccurred, client, [this, client] { Close(client); });
        target->connectToHost(QHostAddress::LocalHost, static_cast<quint16>(m_TargetPort));
    }
}

void FaultyLink::Close(QTcpSocket* client) {
    const auto found = std::ranges::find(m_Connections, client, &Connection::Client);
    // Several signals lead here for the same pair, so a client that is no longer listed has been
    // dealt with already.
    if (found == m_Connections.end())
        return;
    // Copied first, because erasing the entry invalidates the iterator.
    const Connection connection = *found;
    m_Connections.erase(found);
    // Removes the signal handlers and leaves the socket connected, so nothing below calls back
    // into this method.
    client->disconnect();
    if (QTcpSocket* target = connection.Target) {
        // Takes over what the target has already delivered before it is aborted.
        Forward(*target, *client);
        target->disconnect();
        target->abort();
        target->deleteLater();
    }
    // With nothing left to send, the client can go at once.
    if (client->state() != QAbstractSocket::ConnectedState || client->bytesToWrite() == 0) {
        client->abort();
        client->deleteLater();
        return;
    }
    // What has come through reaches the game before the connection goes.
    QObject::connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
    // Closes only after the pending bytes are written, and the handler above then deletes the
    // socket.
    client->disconnectFromHost();
}

} // namespace tavrin::test
