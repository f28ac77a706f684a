#include "engine/web.h"

#include "engine/random.h"
#include "engine/text.h"
#include "engine/wait.h"
#include "engine/worker.h"

#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QSslError>

#include <fmt/format.h>

#include <cstring>

namespace tavrin {
namespace {

using Outcome = WebResponse::Outcome;

/// The most redirects that a post follows within its origin, each to a place that it has not been sent to yet.
constexpr int MostRedirects = 5;

bool IsRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 305 || status == 307 || status == 308;
}

/// The port, spelt out or not.
int PortOf(const QUrl& url) {
    return url.port(url.scheme() == "https" ? 443 : 80);
}

bool IsSameOrigin(const QUrl& a, const QUrl& b) {
    return a.scheme() == b.scheme() && a.host() == b.host() && PortOf(a) == PortOf(b);
}

/// The body of a post, which Qt can read only once. Qt would read it again of its own accord to send the post again
/// when any connection closed before an answer, a fresh one too, though the server may have had it by then; and at a
/// 307 or 308 it rewinds it for the connection that sent it to the first place. So the body refuses, and the transfer
/// sends a post again itself where that is safe, and follows its redirects, each time with a new body.
class OneTimeBody : public QIODevice {
public:
    explicit OneTimeBody(QByteArray data) : m_Data(std::move(data)) { open(ReadOnly | Unbuffered); }

    bool WasRead() const { return m_Read > 0; }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return m_Data.size() - m_Read + QIODevice::bytesAvailable(); }
    bool reset() override { return false; }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        const qint64 size = std::min(maxSize, m_Data.size() - m_Read);
        if (size <= 0)
            return -1;
        std::memcpy(data, m_Data.constData() + m_Read, static_cast<std::size_t>(size));
        m_Read += size;
        return size;
    }

    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_Data;
    qint64 m_Read = 0;
};

/// One request on the wire, aborted when it goes out of scope. The request must outlive it.
class Transfer : public QObject {
public:
    Transfer(const QUrl& url, const WebRequest& request) : m_Request(request), m_Method(request.Method) {
        Send(url);
        if (!m_Request.OnData)
            m_Pending.emplace();
    }

    ~Transfer() override { Drop(); }

    Task<> Finished() const { return m_Finished.GetTask(); }

    WebResponse TakeResponse() {
        WebResponse response{.Status = Status(), .Body = m_Reply->isOpen() ? m_Reply->readAll().toStdString() : ""};
        const auto error = m_Reply->error();
        for (const auto& [name, value] : m_Reply->rawHeaderPairs())
            response.Headers.emplace_back(name.toStdString(), value.toStdString());

        // A redirect that was not followed is as final as an error status.
        const bool isRefusedRedirect =
            IsRedirect(response.Status) || (response.Status / 100 == 3 && m_Reply->error() != QNetworkReply::NoError);
        if (response.Status >= 400 || isRefusedRedirect) {
            const auto reason = m_Reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
            response.Result = Outcome::HttpError;
            response.Error = fmt::format("HTTP/1.1 {} {}", response.Status, reason.toStdString());
        } else if (IsHangUp(error)) {
            response.Error = AnswerBegan() ? "Connection failed: it closed during the answer"
                             : HasBody()
                                 ? "Connection failed: it closed before an answer, and the post is not sent again"
                                 : "Connection failed: it closed before an answer";
        } else if (error == QNetworkReply::SslHandshakeFailedError) {
            response.Error = "Connection failed: " + TlsFailure();
        } else if (error != QNetworkReply::NoError) {
            // Qt's own error text quotes the address, which may hold a key.
            const char* cause = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error);
            response.Error = fmt::format("Connection failed: {}", cause ? cause : "UnknownNetworkError");
        } else {
            response.Result = Outcome::Success;
        }
        return response;
    }

private:
    int Status() const { return m_Reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); }
    bool HasBody() const { return m_Method == "POST"; }
    bool AnswerBegan() const { return Status() != 0 || !m_Reply->rawHeaderList().isEmpty(); }

    /// Whether the connection closed under the request: Qt gives the second where it tried to send the request again
    /// by itself and the body refused.
    static bool IsHangUp(QNetworkReply::NetworkError error) {
        return error == QNetworkReply::RemoteHostClosedError || error == QNetworkReply::ContentReSendError;
    }

    /// What the certificate's checks found, or why the handshake failed without one.
    std::string TlsFailure() const {
        const auto has = [this](std::initializer_list<QSslError::SslError> kinds) {
            return std::ranges::any_of(m_TlsErrors, [&](const QSslError& found) {
                return std::ranges::find(kinds, found.error()) != kinds.end();
            });
        };
        if (has({QSslError::CertificateExpired}))
            return "the server's certificate has expired";
        if (has({QSslError::CertificateNotYetValid}))
            return "the server's certificate is not valid yet";
        if (has({QSslError::CertificateRevoked}))
            return "the server's certificate has been revoked";
        if (has({QSslError::SelfSignedCertificate, QSslError::SelfSignedCertificateInChain,
                 QSslError::UnableToGetLocalIssuerCertificate, QSslError::UnableToGetIssuerCertificate,
                 QSslError::UnableToVerifyFirstCertificate, QSslError::CertificateUntrusted,
                 QSslError::CertificateRejected}))
            return "the server's certificate is not trusted";
        if (has({QSslError::HostNameMismatch}))
            return "the server's certificate is for another name";
        if (!m_TlsErrors.empty()) {
            const char* cause = QMetaEnum::fromType<QSslError::SslError>().valueToKey(m_TlsErrors.front().error());
            return fmt::format("the server's certificate is refused ({})", cause ? cause : "UnspecifiedError");
        }
        return "the server did not complete a TLS handshake";
    }

    /// Whether a request that ended without an answer may have met a kept-alive connection that its server had closed,
    /// and not the server itself: no connection was made for it before it went out, and its origin had answered.
    /// Such a request is sent once more, on a connection of its own.
    bool MayResend() const {
        return !m_Resent && !m_OnNewConnection && m_ReusedOrigin && IsHangUp(m_Reply->error()) && !AnswerBegan();
    }

    bool WentOut() const { return m_WentOut || (m_Body && m_Body->WasRead()); }

    void Send(const QUrl& url) {
        m_Visited.push_back(url);
        SendOn(url, Web::Instance().Manager());
    }

    void SendOn(const QUrl& url, QNetworkAccessManager& manager) {
        m_OnNewConnection = false;
        m_WentOut = false;
        m_TlsErrors.clear();
        m_ReusedOrigin = Web::Instance().MayKeepConnectionTo(url);
        QNetworkRequest outgoing(url);
        for (const auto& [name, value] : m_Request.Headers)
            if (HasBody() || QByteArrayView(name).compare("Content-Type", Qt::CaseInsensitive) != 0)
                outgoing.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
        const bool isPrivate = m_Request.CarriesSecret || !m_Request.Headers.empty() || !m_Request.Body.empty();
        const bool isPost = m_Request.Method == "POST";
        outgoing.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                              isPost      ? QNetworkRequest::ManualRedirectPolicy
                              : isPrivate ? QNetworkRequest::SameOriginRedirectPolicy
                                          : QNetworkRequest::NoLessSafeRedirectPolicy);
        outgoing.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);

        OneTimeBody* body = nullptr;
        if (HasBody()) {
            // Unbuffered, so that Qt reads the body from the device itself and must ask it to start again.
            outgoing.setHeader(QNetworkRequest::ContentLengthHeader, static_cast<qint64>(m_Request.Body.size()));
            outgoing.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
            body = new OneTimeBody(QByteArray::fromStdString(m_Request.Body));
            m_Reply = manager.post(outgoing, body);
            body->setParent(m_Reply); // It lives as long as the reply reads it.
        } else {
            m_Reply = manager.get(outgoing);
        }

        // A connection made for the request before any of it went out is a new one.
        m_Body = body;
        connect(m_Reply, &QNetworkReply::socketStartedConnecting, this,
                [this] { m_OnNewConnection = m_OnNewConnection || !WentOut(); });
        connect(m_Reply, &QNetworkReply::requestSent, this, [this] { m_WentOut = true; });
        connect(m_Reply, &QNetworkReply::sslErrors, this,
                [this](const QList<QSslError>& errors) { m_TlsErrors = errors; });

        // Queued, so that the caller never runs inside the reply's own signals.
        connect(m_Reply, &QNetworkReply::finished, this, &Transfer::Finish, Qt::QueuedConnection);
        if (m_Request.OnData)
            connect(m_Reply, &QNetworkReply::readyRead, this, &Transfer::PassData, Qt::QueuedConnection);
    }

    void Drop() {
        if (!m_Reply)
            return;
        m_Reply->disconnect(this);
        m_Reply->abort();
        m_Reply->deleteLater();
    }

    /// Sends a post on to where its answer points, within its origin: with its body after 307 and 308, as a GET after
    /// the others, as Qt would.
    bool FollowRedirect() {
        const int status = Status();
        if (m_Request.Method != "POST" || !IsRedirect(status) || status == 305)
            return false;
        const QUrl next = m_Reply->url().resolved(QUrl::fromEncoded(m_Reply->rawHeader("Location")));
        if (!next.isValid() || !IsSameOrigin(next, m_Reply->url()) || std::ranges::count(m_Visited, next) > 0 ||
            std::ssize(m_Visited) > MostRedirects)
            return false;
        if (status != 307 && status != 308)
            m_Method = "GET";
        Drop();
        Send(next);
        return true;
    }

    // The listener may stop the request and so destroy this transfer: both functions work on copies.
    void PassData() {
        if (const auto onData = m_Request.OnData; onData && Status() / 100 == 2 && m_Reply->bytesAvailable() > 0)
            onData(m_Reply->readAll().toStdString());
    }

    /// Sends the request once more, as it was, on a connection that no other request has used.
    void Resend() {
        m_Resent = true;
        const QUrl url = m_Reply->url();
        Drop();
        m_Fresh.reset(new QNetworkAccessManager);
        SendOn(url, *m_Fresh);
    }

    void Finish() {
        if (!m_Fresh && AnswerBegan())
            Web::Instance().NoteAnswer(m_Reply->url());
        if (MayResend()) {
            Resend();
            return;
        }
        if (FollowRedirect())
            return;
        const auto finished = m_Finished;
        PassData();
        finished.SetResult();
    }

    const WebRequest& m_Request;
    std::string m_Method;
    std::vector<QUrl> m_Visited;
    QPointer<QNetworkReply> m_Reply;
    QPointer<OneTimeBody> m_Body;
    QList<QSslError> m_TlsErrors;
    bool m_OnNewConnection = false;
    bool m_WentOut = false;
    bool m_ReusedOrigin = false; ///< An answer came from its origin before it went out, so a connection may be kept.
    bool m_Resent = false;
    // A manager of its own for the request sent once more, which it alone uses; it goes with its reply.
    std::unique_ptr<QNetworkAccessManager, decltype([](QObject* manager) { manager->deleteLater(); })> m_Fresh;
    std::optional<PendingWork> m_Pending; // A stream has no end to wait for.
    TaskSource<> m_Finished;
};

WebResponse Failure(Outcome outcome, std::string error) {
    return {.Result = outcome, .Error = std::move(error)};
}

std::string QuoteName(std::string name) {
    std::erase_if(name, [](char c) { return c == '"' || c == '\r' || c == '\n'; });
    return '"' + name + '"';
}

} // namespace

WebRequest WebRequest::Get(std::string url) {
    return {.Url = std::move(url)};
}

WebRequest WebRequest::Post(std::string url, std::string body, std::string contentType) {
    return {.Method = "POST",
            .Url = std::move(url),
            .Headers = {{"Content-Type", std::move(contentType)}},
            .Body = std::move(body)};
}

WebRequest WebRequest::PostForm(std::string url, const WebFields& fields) {
    std::string body;
    for (const auto& [name, value] : fields)
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", PercentEncode(name), PercentEncode(value));
    return Post(std::move(url), std::move(body), "application/x-www-form-urlencoded");
}

WebRequest WebRequest::PostMultipart(std::string url, const std::vector<MultipartField>& fields) {
    const std::string boundary = NewGuid();
    std::string body;
    for (const auto& field : fields) {
        body += fmt::format("--{}\r\nContent-Disposition: form-data; name={}", boundary, QuoteName(field.Name));
        if (!field.FileName.empty())
            body += "; filename=" + QuoteName(field.FileName);
        if (!field.ContentType.empty())
            body += "\r\nContent-Type: " + field.ContentType;
        body += fmt::format("\r\n\r\n{}\r\n", field.Content);
    }
    body += fmt::format("--{}--\r\n", boundary);
    return Post(std::move(url), std::move(body), "multipart/form-data; boundary=" + boundary);
}

Task<WebResponse> SendWebRequest(WebRequest request) {
    const QUrl url(ToQString(request.Url));
    if ((url.scheme() != "http" && url.scheme() != "https") || url.host().isEmpty())
        co_return Failure(Outcome::ConnectionError, "Not an http or https address");
    if (request.Method != "GET" && request.Method != "POST")
        co_return Failure(Outcome::ConnectionError, "Only GET and POST are sent, not " + QuoteName(request.Method));
    for (const auto& header : request.Headers)
        if (header.second.find_first_of("\r\n") != std::string::npos)
            co_return Failure(Outcome::ConnectionError, "A header holds a line break");

    Transfer transfer(url, request);
    const bool ended = co_await EndsWithin(transfer.Finished(), request.Timeout.value_or(Seconds::max()));
    co_return ended ? transfer.TakeResponse() : Failure(Outcome::TimedOut, "Request timeout");
}

std::string PercentEncode(std::string_view text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size())).toPercentEncoding().toStdString();
}

Web::Web() = default;
Web::~Web() = default;

QNetworkAccessManager& Web::Manager() {
    if (!m_Manager)
        m_Manager = std::make_unique<QNetworkAccessManager>();
    return *m_Manager;
}

namespace {

std::string OriginOf(const QUrl& url) {
    return fmt::format("{}://{}:{}", url.scheme().toStdString(), url.host().toStdString(), PortOf(url));
}

} // namespace

bool Web::MayKeepConnectionTo(const QUrl& url) const {
    return m_Answered.contains(OriginOf(url));
}

void Web::NoteAnswer(const QUrl& url) {
    m_Answered.insert(OriginOf(url));
}

} // namespace tavrin
