/*
 * Keeps one long HTTP response open and passes its events on as signals. Starting launches a
 * coroutine that authorizes, builds the request, waits for the headers and feeds the body to a
 * parser until the stream ends. Each step reports trouble by throwing, and the reader turns any
 * exception into a single disconnect. Disposal sets a flag and aborts the reply, so the steps
 * check that flag again after waits and signals.
 */
#include "platform/networking/notifications/event_source.h"

#include "engine/wait.h"
#include "engine/worker.h"
#include "platform/networking/authorization/authorization_handler.h"
#include "platform/networking/codec/metadata_creator.h"
#include "platform/networking/http/i_http_client.h"

namespace tavrin::pelk {
namespace {

// Limits the wait for the headers only; an open stream may stay silent for longer.
constexpr Seconds AnswerTimeout = 1h;

// Gives 0 while no status has arrived, since a missing attribute converts to 0.
int StatusOf(const QNetworkReply& reply) {
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

/// Ends outside the reply's own signals, where it is safe to abort it.
Task<> WaitForNews(QNetworkReply* reply) {
    const TaskSource<> news;
    // Lives in the coroutine's frame, so its connections end with the wait.
    const QObject listener;
    const auto wake = [news] { news.SetResult(); };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &listener, wake, Qt::QueuedConnection);
    QObject::connect(reply, &QNetworkReply::readyRead, &listener, wake, Qt::QueuedConnection);
    QObject::connect(reply, &QNetworkReply::finished, &listener, wake, Qt::QueuedConnection);
    co_await news.GetTask();
}

Task<> WaitForHeaders(QNetworkReply* reply) {
    const PendingWork pending;
    // A redirect such as 302 is not the final answer, so the wait goes on until another status
    // arrives or the reply finishes.
    while (!reply->isFinished() && (StatusOf(*reply) == 0 || StatusOf(*reply) / 100 == 3))
        co_await WaitForNews(reply);
}

void CheckIsEventStream(const QNetworkReply& reply) {
    // Status 0 means that no HTTP answer came, so the network error is the only explanation there
    // is.
    if (StatusOf(reply) == 0)
        throw std::runtime_error(reply.errorString().toStdString());
    if (StatusOf(reply) / 100 != 2)
        throw std::runtime_error(fmt::format("The server answered with status {}", StatusOf(reply)));
    // Parameters are cut off: "text/event-stream; charset=utf-8" is compared as
    // "text/event-stream".
    const QString mediaType = reply.header(QNetworkRequest::ContentTypeHeader).toString().section(';', 0, 0);
    if (mediaType.trimmed().toLower() != "text/event-stream")
        throw std::invalid_argument("Specified URI does not return server-sent events");
}

} // namespace

EventSource::EventSource(QUrl url, IHttpClient& httpClient, IMetadataCreator& metadataCreator)
    : m_Uri(std::move(url)), m_TavrinHttpClient(httpClient), m_MetadataCreator(metadataCreator) {
    // A redirect keeps the headers, and with them the token.
    m_HttpClient.setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
}

void EventSource::Start() {
    m_Logger.Information("Starting EventSource");
    RequireNotDisposed();
    // Set before the reader starts, so a second call cannot open another stream. The disposal
    // check stands above it, so a throw leaves the flag unchanged.
    if (std::exchange(m_IsReading, true))
        return;
    m_IsDisconnected = false;
    ReaderAsync();
}

void EventSource::Dispose() {
    m_IsDisposed = true;
    if (m_Stream)
        m_Stream->abort();
}

Task<> EventSource::ReaderAsync() {
    // Stays in place when the stream ends without an error, so the disconnect event carries an
    // exception in that case too.
    std::exception_ptr error = std::make_exception_ptr(std::runtime_error("The event stream ended"));
    try {
        co_await Authorize();
        // Disposal during authorization finds no stream to abort, so it has to be noticed here.
        RequireNotDisposed();
        const QNetworkRequest request = CreateRequest();
        emit OnBeforeConnectStart();
        co_await ReadStream(request);
    } catch (...) {
        error = std::current_exception();
    }
    Disconnect(error);
}

Task<> EventSource::Authorize() {
    const IAuthorizationHandler& authorization = m_TavrinHttpClient.AuthorizationHandler();
    // The identification's result is ignored; the handler's state is asked again, because a
    // successful reply may have brought no account.
    if (!authorization.IsIdentified())
        co_await m_TavrinHttpClient.IdentifyAsync(0);
    if (!authorization.IsIdentified())
        throw std::runtime_error("Unauthorized");
}

QNetworkRequest EventSource::CreateRequest() {
    const RequestMetadata metadata = m_MetadataCreator.CreateRequestMetadata(m_Uri.toEncoded().toStdString());
    // Dereferences the token, so this may run only after authorization has succeeded.
    const std::string& jwt = m_TavrinHttpClient.AuthorizationHandler().UserToken()->Jwt;
    QNetworkRequest request(m_Uri);
    request.setRawHeader(NetworkingConstants::CorrelationIdHeader, QByteArray::fromStdString(metadata.CorrelationId));
    request.setRawHeader(NetworkingConstants::SequenceNumberHeader, QByteArray::number(metadata.SequenceNumber));
    request.setRawHeader(NetworkingConstants::AuthorizationHeader, QByteArray::fromStdString(jwt));
    return request;
}

Task<> EventSource::ReadStream(QNetworkRequest request) {
    // A handler of the signal raised just before may have disposed this object.
    RequireNotDisposed();
    m_Stream = m_HttpClient.get(request);
    if (!co_await EndsWithin(WaitForHeaders(m_Stream), AnswerTimeout))
        throw std::runtime_error("Request timeout");
    CheckIsEventStream(*m_Stream);
    emit OnSuccessfulConnect();

    // New for each connection, so half a line from a broken stream never runs into the next one.
    EventStreamParser parser;
    // A finished reply can still hold unread bytes, so the loop goes on until they are drained.
    while (!m_Stream->isFinished() || m_Stream->bytesAvailable() > 0) {
        if (m_Stream->bytesAvailable() == 0)
            co_await WaitForNews(m_Stream);
        RequireNotDisposed();
        for (const auto& event : parser.Feed(m_Stream->readAll()))
            emit OnMessageReceived(event);
    }
    // Checked after the loop, so events that arrived before a network error are still delivered.
    if (m_Stream->error() != QNetworkReply::NoError)
        throw std::runtime_error(m_Stream->errorString().toStdString());
}

void EventSource::RequireNotDisposed() const {
    if (m_IsDisposed)
        throw std::logic_error("EventSourceReader was disposed");
}

void EventSource::Disconnect(const std::exception_ptr& error) {
    // The member is cleared before the abort, so nothing reached from the abort finds the old
    // reply there.
    if (const auto stream = std::exchange(m_Stream, nullptr)) {
        stream->abort();
        stream->deleteLater();
    }
    // Both flags change before the signal, so its handler may start the next connection at once.
    m_IsReading = false;
    m_IsDisconnected = true;
    const LoggedException logged(error);
    m_Logger.Information("EventSource disconnected with exception message: '{ExceptionMessage}', "
                         "stacktrace: '{StackTrace}'",
                         logged.Message, logged.FullText());
    emit OnDisconnected({error});
}

} // namespace tavrin::pelk
