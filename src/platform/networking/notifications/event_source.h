#pragma once

#include "engine/task.h"
#include "platform/networking/networking_constants.h"
#include "platform/networking/notifications/event_stream_parser.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

namespace tavrin::pelk {

class IHttpClient;
class IMetadataCreator;

struct DisconnectEvent {
    std::exception_ptr Exception;
};

/// Reads one authorized stream of server-sent events. It never reconnects by itself: every failure, and the end of
/// the stream, ends in `OnDisconnected`, and the owner decides when to `Start` again.
class EventSource : public QObject {
    Q_OBJECT

public:
    EventSource(QUrl url, IHttpClient& httpClient, IMetadataCreator& metadataCreator);

    /// Does nothing while it is reading. Throws std::logic_error after `Dispose`.
    void Start();

    /// Cancels the stream for good.
    void Dispose();

    bool IsDisconnected() const { return m_IsDisconnected; }

signals:
    void OnMessageReceived(const tavrin::pelk::EventSourceMessageEvent& event);
    void OnDisconnected(const tavrin::pelk::DisconnectEvent& event);
    void OnSuccessfulConnect();
    void OnBeforeConnectStart();

private:
    Task<> ReaderAsync();
    Task<> Authorize();
    QNetworkRequest CreateRequest();
    Task<> ReadStream(QNetworkRequest request);
    void RequireNotDisposed() const;
    void Disconnect(const std::exception_ptr& error);

    QUrl m_Uri;
    IHttpClient& m_TavrinHttpClient;
    IMetadataCreator& m_MetadataCreator;
    /// Its own, so that the stream never takes up a connection that requests are waiting for.
    QNetworkAccessManager m_HttpClient;
    QPointer<QNetworkReply> m_Stream;
    Logger m_Logger = NetworkingConstants::Logger().ForContext(typeid(EventSource));
    bool m_IsDisposed = false;
    bool m_IsReading = false;
    bool m_IsDisconnected = false;
};

} // namespace tavrin::pelk
