#pragma once

#include "platform/networking/http/http_request.h"
#include "protocol/messages.h"

#include <google/protobuf/empty.pb.h>

namespace tavrin::pelk {

/// Builds requests whose reply is a `T`. A builder is reused, so go from `StartBuild` to `Build` without a wait.
template <typename T = proto::Empty>
class RequestBuilder {
public:
    explicit RequestBuilder(IHttpClient& client) : m_HttpClient(client) {}

    /// Starts over with authorization on, no message, no retries and the default time-out.
    RequestBuilder& StartBuild(std::string url) {
        m_Options = {.Url = std::move(url)};
        m_IsBuilding = true;
        return *this;
    }

    RequestBuilder& WithRequestData(const proto::Message& message) {
        m_Options.Data = proto::Clone(message);
        return *this;
    }

    RequestBuilder& WithRetries(int count) {
        m_Options.Retries = count;
        return *this;
    }

    RequestBuilder& WithTimeout(int seconds) {
        m_Options.Timeout = seconds;
        return *this;
    }

    RequestBuilder& WithoutAuthorization() {
        m_Options.WithAuthorization = false;
        return *this;
    }

    /// A new builder that carries on from this one.
    template <typename Reply>
    RequestBuilder<Reply> WithResponseType() const {
        RequestBuilder<Reply> typed(m_HttpClient);
        typed.m_Options = m_Options;
        typed.m_IsBuilding = true;
        return typed;
    }

    HttpRequest<T> Build() {
        if (!std::exchange(m_IsBuilding, false))
            throw std::logic_error("Build isn't started yet. Please call Build first");
        return {m_HttpClient, m_Options};
    }

private:
    template <typename>
    friend class RequestBuilder;

    IHttpClient& m_HttpClient;
    RequestOptions m_Options;
    bool m_IsBuilding = false;
};

} // namespace tavrin::pelk
