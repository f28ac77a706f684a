#include "platform/networking/socket/transport_controller.h"

#include "engine/worker.h"

#include <QPointer>
#include <QWebSocket>

namespace tavrin::pelk {

/// It is what listens to the socket, so nothing is heard of a connection once it is destroyed.
struct WebSocketTransportController::Connection : QObject {
    explicit Connection(QObject& transport)
        : Socket(new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, &transport)) {}

    ~Connection() override {
        OpeningLimit.Stop();
        Socket->disconnect(this);
        Socket->close();
        Socket->deleteLater();
    }

    QWebSocket* Socket;
    std::optional<PendingWork> Opening{std::in_place};
    Task<> OpeningLimit;
};

WebSocketTransportController::WebSocketTransportController() = default;
WebSocketTransportController::~WebSocketTransportController() = default;

void WebSocketTransportController::Open(const QUrl& address) {
    if (m_Connection)
        return m_Logger.Information("Already connected or connecting now");
    if (address.isEmpty())
        throw std::invalid_argument("Missing argument: address");

    m_Logger.Information("Start connecting");
    m_Connection = std::make_unique<Connection>(*this);
    m_Connection->OpeningLimit = LimitOpening();
    Listen();
    m_Connection->Socket->open(address);
}

void WebSocketTransportController::Close() {
    if (!m_Connection)
        m_Logger.Information("Not connected");
    m_Connection.reset();
}

void WebSocketTransportController::Send(const std::string& bytes) {
    if (IsConnected())
        m_Connection->Socket->sendBinaryMessage(QByteArray::fromStdString(bytes));
    else
        m_Logger.Information("Not connected");
}

bool WebSocketTransportController::IsConnected() const {
    return m_Connection && !m_Connection->Opening;
}

void WebSocketTransportController::Listen() {
    // Queued, so that no listener runs inside the socket's own signals.
    const auto listen = [this](auto signal, auto handler) {
        connect(m_Connection->Socket, signal, m_Connection.get(), handler, Qt::QueuedConnection);
    };
    listen(&QWebSocket::connected, [this] { HandleOpened(); });
    listen(&QWebSocket::disconnected, [this] { HandleClosed(); });
    listen(qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), [this] { HandleError(); });
    listen(&QWebSocket::binaryMessageReceived, [this](const QByteArray& bytes) { emit OnData(bytes.toStdString()); });
}

Task<> WebSocketTransportController::LimitOpening() {
    co_await RealDelay(OpenConnectionTimeout);
    EndWithError("The connection did not open in time");
}

void WebSocketTransportController::HandleOpened() {
    m_Logger.Information("Connection opened");
    m_Connection->Opening.reset();
    m_Connection->OpeningLimit.Stop();
    emit OnOpen();
}

void WebSocketTransportController::HandleClosed() {
    const QWebSocket& socket = *m_Connection->Socket;
    if (!IsConnected())
        return EndWithError(socket.errorString().toStdString());

    const std::string message = socket.closeReason().toStdString();
    EndWithError(fmt::format("Connection closed code:{} message:{}", static_cast<int>(socket.closeCode()),
                             message.empty() ? "empty" : message));
}

void WebSocketTransportController::HandleError() {
    const QWebSocket& socket = *m_Connection->Socket;
    const std::string reason = socket.errorString().toStdString();
    if (socket.state() == QAbstractSocket::ConnectedState)
        emit OnError(reason);
    else
        EndWithError(reason);
}

void WebSocketTransportController::EndWithError(const std::string& message) {
    const QPointer connection = m_Connection.get();
    emit OnError(message);
    if (!connection)
        return; // A listener has closed it.
    m_Connection.reset();
    emit OnClose();
}

} // namespace tavrin::pelk
