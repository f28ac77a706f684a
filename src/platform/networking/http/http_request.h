#pragma once

#include "engine/task.h"
#include "platform/networking/http/http_response.h"
#include "protocol/namespaces.h"

namespace tavrin::pelk {

class IHttpClient;

enum class HttpRequestStatus { Created, Processing, Succeed, Failed };

struct RequestOptions {
    static constexpr int DefaultTimeout = 5;

    /// A path under the server's address, or an absolute address.
    std::string Url;
    /// Null for an empty body.
    std::shared_ptr<const proto::Message> Data;
    /// Attempts after the first.
    int Retries = 0;
    /// Seconds for each attempt; 0 sets no limit.
    int Timeout = DefaultTimeout;
    bool WithAuthorization = true;
};

/// A request and what became of it. The client shares it with the caller, so that either may go first.
struct HttpExchange {
    RequestOptions Options;
    const proto::Descriptor* ResponseType = nullptr;
    HttpRequestStatus Status = HttpRequestStatus::Created;
    bool IsDone = false;
    std::optional<HttpResponse<proto::Message>> Response;
};

namespace detail {
Task<> Send(IHttpClient& client, std::shared_ptr<HttpExchange> exchange);
}

/// A built request whose reply is a `T`.
template <typename T>
class HttpRequest {
public:
    HttpRequest(IHttpClient& client, RequestOptions options)
        : m_Client(&client),
          m_Exchange(std::make_shared<HttpExchange>(HttpExchange{std::move(options), T::descriptor()})) {}

    /// Gives the same value as `Response` afterwards. Every expected failure is in that value, never thrown.
    /// The request goes out even if nobody waits for it.
    Task<HttpResponse<T>> SendAsync() const { return Send(*this); }

    const RequestOptions& Options() const { return m_Exchange->Options; }
    HttpRequestStatus Status() const { return m_Exchange->Status; }
    bool IsDone() const { return m_Exchange->IsDone; }

    /// None until a send has finished.
    std::optional<HttpResponse<T>> Response() const {
        if (!m_Exchange->Response)
            return std::nullopt;
        const auto& [isSuccess, error, data, code] = *m_Exchange->Response;
        return HttpResponse<T>{isSuccess, error, std::static_pointer_cast<const T>(data), code};
    }

private:
    static Task<HttpResponse<T>> Send(HttpRequest request) {
        co_await detail::Send(*request.m_Client, request.m_Exchange);
        co_return request.Response().value();
    }

    IHttpClient* m_Client;
    std::shared_ptr<HttpExchange> m_Exchange;
};

} // namespace tavrin::pelk
