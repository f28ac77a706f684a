#include "diagnostics/chat/send_to_slack_utilities.h"

#include "diagnostics/console/system_report.h"
#include "engine/random.h"
#include "engine/settings.h"

#include <fmt/format.h>

namespace tavrin::cindra {
namespace {

std::string SlackToken() {
    return Settings::Instance().Get("bugReports", "chatToken");
}

/// Empty while the service is not set.
std::string SendUrl() {
    auto url = Settings::Instance().Get("bugReports", "chatUrl");
    if (url.ends_with('/'))
        url.pop_back();
    return url.empty() ? url : url + "/api/chat.postMessage";
}

/// The service refuses a post with a success status and "ok": false.
std::optional<std::string> FailureOf(const WebResponse& response) {
    if (!response.IsSuccess())
        return response.Error;
    const auto answer = nlohmann::json::parse(response.Body, nullptr, false);
    if (answer.contains("ok") && answer["ok"] == false)
        return "The chat service refused it";
    return std::nullopt;
}

std::string HeaderList(const WebFields& headers) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : headers)
        pairs.push_back(fmt::format("{}={}", name, value));
    return fmt::format("{}", fmt::join(pairs, ";"));
}

} // namespace

void SendToSlackUtilities::SendMessage(const std::string& message, bool isUserActivation) {
    if (message.empty())
        return;
    if (SendUrl().empty() || SlackToken().empty()) {
        qInfo("Nothing is posted to the chat: bugReports.chatUrl or bugReports.chatToken is not set");
        return;
    }

    const auto tag = static_cast<std::int32_t>(Random::Instance().Generator()());
    const auto form = PrepareForm(isUserActivation ? SlackChannelLogsManual : SlackChannelLogs, "\n\n" + message);
    WaitForPost(SendWebRequest(WebRequest::PostForm(SendUrl(), form)), tag, false);
}

WebFields SendToSlackUtilities::PrepareForm(const std::string& channel, const std::string& message) {
    return {{"text", message},
            {"token", SlackToken()},
            {"channel", channel},
            {"username", channel == SlackChannelJenkinsRes ? "Artifacts" : PlatformIcon},
            {"icon_emoji", PlatformIcon}};
}

std::string SendToSlackUtilities::GetBuildNumber() {
    return '#' + BuildNumber();
}

Task<> SendToSlackUtilities::WaitForPost(Task<WebResponse> post, int randomNumber, bool file) {
    const WebResponse response = co_await post;
    if (const auto failure = FailureOf(response))
        qWarning("%d: Sending failed: %s", randomNumber, failure->c_str());
    else
        qInfo("%d%s", randomNumber, file ? ": File sent." : ": Message sent.");
    qInfo("%d: Response message: %s", randomNumber, response.Body.c_str());
    qInfo("%d: Response headers: %s", randomNumber, HeaderList(response.Headers).c_str());
}

} // namespace tavrin::cindra
