/*
 * An HTTP server on loopback shares the test's event loop, so it makes progress only while a test
 * waits. A request whose bytes have all come in is stored as a Call, and Take waits for a matching
 * one and hands it over. The test then answers on that Call's socket, in one go with Reply or in
 * pieces with BeginStream, Write and HangUp.
 */
#include "platform/networking/support/lockstep_server.h"

#include "protocol/messages.h"

#include <QTest>

namespace tavrin::pelk {

void PumpUntil(const std::function<bool()>& condition) {
    if (!QTest::qWaitFor(condition, 20'000))
        throw std::runtime_error("What the test waits for did not happen");
}

void Call::Reply(const proto::Message& message) const {
    Reply(200, proto::ToByteArray(message));
}

void Call::Reply(int status, const std::string& body, const std::string& headers) const {
    // Content-Length counts bytes, not characters. Extra headers must each end in CRLF, because
    // the CRLF after them forms the blank line that closes the head.
    Write(fmt::format("HTTP/1.1 {} Status\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}", status, body.size(),
                      headers, body));
    HangUp();
}

void Call::BeginStream(const std::string& contentType) const {
    // No Content-Length is sent, so the stream's end is marked by HangUp closing the connection.
    Write(fmt::format("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Type: {}\r\n\r\n", contentType));
}

void Call::Write(const std::string& bytes) const {
    Socket->write(QByteArray::fromStdString(bytes));
    Socket->flush();
}

void Call::HangUp() const {
    // Qt sends what is still buffered before it closes, so the reply just written is not cut off.
    Socket->disconnectFromHost();
}

LockstepServer::LockstepServer() {
    // With no port given the system picks a free one, which Url reads back.
    m_Server.listen(QHostAddress::LocalHost);
    connect(&m_Server, &QTcpServer::newConnection, this, [this] {
        while (auto* socket = m_Server.nextPendingConnection())
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Read(*socket); });
    });
}

std::string LockstepServer::Url() const {
    return fmt::format("http://127.0.0.1:{}/", m_Server.serverPort());
}

Call LockstepServer::Take(const std::string& pathEnding) {
    const auto matches = [&](const Call& call) { return call.Path.ends_with(pathEnding); };
    PumpUntil([&] { return std::ranges::any_of(m_Calls, matches); });
    // The search starts at the front, where the oldest call is. It cannot miss, as PumpUntil
    // throws after 20 seconds without a match.
    const auto found = std::ranges::find_if(m_Calls, matches);
    Call call = *found;
    m_Calls.erase(found);
    return call;
}

bool LockstepServer::IsQuiet() {
    QTest::qWait(50);
    return m_Calls.empty();
}

void LockstepServer::Read(QTcpSocket& socket) {
    // Peeking leaves the bytes in the socket, so a request that comes in pieces is read again from
    // its start on the next readyRead.
    const QByteArray received = socket.peek(socket.bytesAvailable());
    const auto headSize = received.indexOf("\r\n\r\n");
    if (headSize < 0)
        return;
    const QStringList lines = QString(received.left(headSize)).split("\r\n");
    Call call{.Method = lines[0].section(' ', 0, 0).toStdString(),
              .Path = lines[0].section(' ', 1, 1).toStdString(),
              .Body = received.mid(headSize + 4).toStdString(),
              .Socket = &socket};
    for (const QString& line : lines.mid(1))
        call.Headers[line.section(": ", 0, 0).toStdString()] = line.section(": ", 1).toStdString();
    if (call.Headers.contains("Content-Length") && call.Body.size() < std::stoul(call.Headers["Content-Length"]))
        return;
    socket.skip(received.size());
    m_Calls.push_back(std::move(call));
}

} // namespace tavrin::pelk
