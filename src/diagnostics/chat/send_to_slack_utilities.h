#pragma once

#include "engine/web.h"

#include <QObject>

namespace tavrin::cindra {

/// Announces things in the team's chat. The outcome of a post only shows in the log.
class SendToSlackUtilities : public QObject {
public:
    static constexpr char SlackChannelLogsManual[] = "tester_logs";
    static constexpr char SlackChannelLogs[] = "user-logs";
    static constexpr char SlackChannelJenkinsRes[] = "build_results";
    static constexpr char PlatformIcon[] = ":android:";

    /// Returns at once. Nothing is sent unless the settings name both the chat service and its token.
    void SendMessage(const std::string& message, bool isUserActivation);

    static WebFields PrepareForm(const std::string& channel, const std::string& message);
    static std::string GetBuildNumber();

private:
    Task<> WaitForPost(Task<WebResponse> post, int randomNumber, bool file);
};

} // namespace tavrin::cindra
