#pragma once

#include "engine/web.h"

namespace tavrin::cindra {

/// Posts to a chat webhook.
class SlackClient {
public:
    /// `message` is JSON. The request runs for as long as the caller keeps the task.
    static Task<WebResponse> PostMessage(std::string webhookUrl, std::string message) {
        auto request = WebRequest::Post(std::move(webhookUrl), std::move(message), "application/json");
        request.Timeout = 5s;
        request.CarriesSecret = true;
        return SendWebRequest(std::move(request));
    }
};

} // namespace tavrin::cindra
