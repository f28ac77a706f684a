#pragma once

#include "engine/clock.h"
#include "platform/networking/networking_constants.h"

#include <QUrl>

namespace tavrin::pelk {

/// Carries binary messages over one connection at a time. An error that ends it is followed by `OnClose`.
class ITransportController : public QObject {
    Q_OBJECT

public:
    /// Throws std::invalid_argument for an empty address.
    virtual void Open(const QUrl& address) = 0;
    /// Raises neither `OnError` nor `OnClose`.
    virtual void Close() = 0;
    /// Drops the bytes when not connected.
    virtual void Send(const std::string& bytes) = 0;

    Seconds OpenConnectionTimeout = 3s;

signals:
    void OnOpen();
    void OnClose();
    void OnError(const std::string& message);
    void OnData(const std::string& bytes);
};

class WebSocketTransportController final : public ITransportController {
public:
    WebSocketTransportController();
    ~WebSocketTransportController() override;

    void Open(const QUrl& address) override;
    void Close() override;
    void Send(const std::string& bytes) override;

private:
    struct Connection;

    bool IsConnected() const;
    void Listen();
    Task<> LimitOpening();
    void HandleOpened();
    void HandleClosed();
    void HandleError();
    void EndWithError(const std::string& message);

    Logger m_Logger = LogManager::ForChannel(NetworkingConstants::TransportLoggingChanelName);
    /// Present while connecting or connected.
    std::unique_ptr<Connection> m_Connection;
};

} // namespace tavrin::pelk
