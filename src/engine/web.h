#pragma once

#include "engine/clock.h"
#include "engine/service.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

class QNetworkAccessManager;
class QUrl;

namespace tavrin {

using WebFields = std::vector<std::pair<std::string, std::string>>;

struct MultipartField {
    std::string Name;
    std::string Content;
    std::string FileName;    ///< Empty for a plain field.
    std::string ContentType; ///< Empty to send none.
};

struct WebRequest {
    static WebRequest Get(std::string url);
    static WebRequest Post(std::string url, std::string body, std::string contentType = "application/octet-stream");
    static WebRequest PostForm(std::string url, const WebFields& fields);
    static WebRequest PostMultipart(std::string url, const std::vector<MultipartField>& fields);

    std::string Method = "GET";
    std::string Url;
    WebFields Headers;
    std::string Body;

    /// For the whole attempt, in real time. None waits for ever.
    std::optional<Seconds> Timeout = 30s;

    /// Set it when the address holds a token or key. Such a request, like any with headers or a body, follows
    /// redirects only within its origin.
    bool CarriesSecret = false;

    /// Makes it a stream: the body of a 2xx answer is handed over as it arrives instead of being kept.
    std::function<void(std::string_view)> OnData;
};

struct WebResponse {
    enum class Outcome { Success, HttpError, ConnectionError, TimedOut };

    /// Any final status below 400. `HttpError` is one of 400 or more, or a redirect that was not followed.
    bool IsSuccess() const { return Result == Outcome::Success; }

    Outcome Result = Outcome::ConnectionError;
    int Status = 0; ///< 0 when no answer came.
    WebFields Headers;
    std::string Body;
    std::string Error; ///< Empty on success. It never holds the address, so it is safe to log.
};

/// Speaks http and https only, and sends GET and POST only. A post reaches each place once: it follows at most five
/// redirects within its origin, to new places only, and is never sent again when a connection made for it closes
/// unanswered. One that a kept-alive connection loses before any answer, as a server closes an idle one, is sent once
/// more on a new connection within the same attempt. Failures are values. Stopping the task or dropping its last handle
/// aborts the request.
Task<WebResponse> SendWebRequest(WebRequest request);

/// Escapes everything but the unreserved characters, for a query or a form.
std::string PercentEncode(std::string_view text);

/// Holds the connections that web requests share.
class Web : public Service<Web> {
public:
    Web();
    ~Web();

    QNetworkAccessManager& Manager();

    /// Whether the manager may keep a connection to the origin of `url`: one of its requests there has been answered.
    bool MayKeepConnectionTo(const QUrl& url) const;
    void NoteAnswer(const QUrl& url);

private:
    std::unique_ptr<QNetworkAccessManager> m_Manager;
    std::set<std::string> m_Answered;
};

} // namespace tavrin
