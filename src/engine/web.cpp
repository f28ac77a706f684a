#include "engine/web.h"

#include "engine/random.h"
#include "engine/text.h"
#include "engine/wait.h"
#include "engine/worker.h"

#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

#include <fmt/format.h>

#include <cstring>

namespace tavrin {
namespace {

using Outcome = WebResponse::Outcome;

/// The body of a post, which can be read again only for a redirect. Qt sends a request again by itself when its
/// connection closes before any answer, as a server closes one that was idle; it can do so only with a body that it
/// can read from the start again, and this one then refuses. The post fails instead of reaching the server twice.
class OneTimeBody : public QIODevice {
public:
    OneTimeBody(QByteArray data, QUrl first) : m_Data(std::move(data)), m_First(std::move(first)) {
        open(ReadOnly | Unbuffered);
    }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return m_Data.size() - m_Read + QIODevice::bytesAvailable(); }

    /// Qt asks before it sends the body again. It may for the redirect of the first answer: by then the reply has
    /// the answer's status and still names the first place. A connection that closes unanswered after that leaves the
    /// reply naming the place it was sent to, and a second redirect is not followed with the body.
    bool reset() override {
        const auto* reply = qobject_cast<const QNetworkReply*>(parent());
        if (m_Rewound || !reply || reply->url() != m_First)
            return false;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status < 300 || status > 399)
            return false;
        m_Rewound = true;
        m_Read = 0;
        return true;
    }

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
    QUrl m_First;
    bool m_Rewound = false;
};

/// One request on the wire, aborted when it goes out of scope.
class Transfer : public QObject {
public:
    Transfer(const QUrl& url, const WebRequest& request) : m_OnData(request.OnData) {
        QNetworkRequest outgoing(url);
        for (const auto& [name, value] : request.Headers)
            outgoing.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
        const bool isPrivate = request.CarriesSecret || !request.Headers.empty() || !request.Body.empty();
        outgoing.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                              isPrivate ? QNetworkRequest::SameOriginRedirectPolicy
                                        : QNetworkRequest::NoLessSafeRedirectPolicy);
        outgoing.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);

        auto& manager = Web::Instance().Manager();
        if (request.Method == "POST") {
            // Unbuffered, so that Qt reads the body from the device itself and must ask it to start again.
            outgoing.setHeader(QNetworkRequest::ContentLengthHeader, static_cast<qint64>(request.Body.size()));
            outgoing.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
            auto* body = new OneTimeBody(QByteArray::fromStdString(request.Body), url);
            m_Reply = manager.post(outgoing, body);
            body->setParent(m_Reply); // It lives as long as the reply reads it.
        } else {
            m_Reply = manager.get(outgoing);
        }

        // Queued, so that the caller never runs inside the reply's own signals.
        connect(m_Reply, &QNetworkReply::finished, this, &Transfer::Finish, Qt::QueuedConnection);
        if (m_OnData)
            connect(m_Reply, &QNetworkReply::readyRead, this, &Transfer::PassData, Qt::QueuedConnection);
        else
            m_Pending.emplace();
    }

    ~Transfer() override {
        if (!m_Reply)
            return;
        m_Reply->disconnect(this);
        m_Reply->abort();
        m_Reply->deleteLater();
    }

    Task<> Finished() const { return m_Finished.GetTask(); }

    WebResponse TakeResponse() {
        WebResponse response{.Status = Status(), .Body = m_Reply->isOpen() ? m_Reply->readAll().toStdString() : ""};
        for (const auto& [name, value] : m_Reply->rawHeaderPairs())
            response.Headers.emplace_back(name.toStdString(), value.toStdString());

        // A redirect that was not followed is as final as an error status.
        const bool isRefusedRedirect = response.Status / 100 == 3 && m_Reply->error() != QNetworkReply::NoError;
        if (response.Status >= 400 || isRefusedRedirect) {
            const auto reason = m_Reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
            response.Result = Outcome::HttpError;
            response.Error = fmt::format("HTTP/1.1 {} {}", response.Status, reason.toStdString());
        } else if (m_Reply->error() != QNetworkReply::NoError) {
            // Qt's own error text quotes the address, which may hold a key.
            // A post that Qt would have sent again failed because the server closed its connection unanswered.
            const auto error = m_Reply->error() == QNetworkReply::ContentReSendError
                                   ? QNetworkReply::RemoteHostClosedError
                                   : m_Reply->error();
            const char* cause = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error);
            response.Error = fmt::format("Connection failed: {}", cause ? cause : "UnknownNetworkError");
        } else {
            response.Result = Outcome::Success;
        }
        return response;
    }

private:
    int Status() const { return m_Reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); }

    // The listener may stop the request and so destroy this transfer: both functions work on copies.
    void PassData() {
        if (const auto onData = m_OnData; onData && Status() / 100 == 2 && m_Reply->bytesAvailable() > 0)
            onData(m_Reply->readAll().toStdString());
    }

    void Finish() {
        const auto finished = m_Finished;
        PassData();
        finished.SetResult();
    }

    std::function<void(std::string_view)> m_OnData;
    QPointer<QNetworkReply> m_Reply;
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

} // namespace tavrin
