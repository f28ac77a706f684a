#pragma once

#include "platform/networking/http/i_http_client.h"

namespace tavrin::cindra {

/// The reply of a call to the game server; null when the call failed.
template <class Message>
using Reply = std::shared_ptr<const Message>;

/// What the game's server-backed services share.
class BaseService {
protected:
    explicit BaseService(pelk::IHttpClient& client) : HttpClient(client) {}

    template <class Response>
    Task<Reply<Response>> Call(std::string path) {
        return DataOf(HttpClient.BuildRequest(std::move(path)).WithResponseType<Response>().Build().SendAsync());
    }

    template <class Response, class Request>
    Task<Reply<Response>> Call(std::string path, const Request& request) {
        auto& builder = HttpClient.BuildRequest(std::move(path));
        return DataOf(builder.WithRequestData(request).template WithResponseType<Response>().Build().SendAsync());
    }

    pelk::IHttpClient& HttpClient;

private:
    template <class Response>
    static Task<Reply<Response>> DataOf(Task<pelk::HttpResponse<Response>> sending) {
        const auto response = co_await sending;
        co_return response.Data;
    }
};

} // namespace tavrin::cindra
