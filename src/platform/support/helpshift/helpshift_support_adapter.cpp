/*
 * Translates support calls into help-desk SDK calls and turns the SDK's events into Qt signals.
 * Init installs the SDK, attaches the listener and then asks for the unread count, in that order.
 * Each change of the count, whether reported, reset or added by a push, goes through
 * SetUnreadMessagesCount.
 */
#include "platform/support/helpshift/helpshift_support_adapter.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace tavrin::pelk {

HelpshiftSupportAdapter::HelpshiftSupportAdapter(sdk::IHelpDeskSdk& helpDesk, SettingsSource settings)
    : m_Sdk(helpDesk), m_Settings(std::move(settings)) {
    connect(&m_Listener, &HelpshiftListener::OnReceiveUnreadMessagesCount, this,
            &HelpshiftSupportAdapter::SetUnreadMessagesCount);
    connect(&m_Listener, &HelpshiftListener::OnSessionEnded, this, [this] { SetUnreadMessagesCount(0); });
}

HelpshiftSupportAdapter::~HelpshiftSupportAdapter() {
    // The SDK must let go of m_Listener before that member is destroyed, which happens once this
    // body ends.
    m_Sdk.SetEventsListener(nullptr);
}

void HelpshiftSupportAdapter::Init() {
    const HelpshiftPlatformConfig* config = m_Settings().CurrentPlatformConfig();
    if (!config) {
        m_Logger.Information("Not found platform config");
        return;
    }
    m_Sdk.Install(config->AppId, config->DomainName, sdk::HelpDeskMap::object());
    m_Sdk.SetEventsListener(&m_Listener);
    RequestUnreadMessagesCount();
}

void HelpshiftSupportAdapter::Login(const SupportLoginData& loginData) {
    // The old flag is false only at the first login, so a later one first logs the previous user
    // out.
    if (std::exchange(m_IsLoggedIn, true))
        m_Sdk.Logout();
    m_Sdk.Login({{"userId", loginData.UserId}, {"userEmail", loginData.Email}, {"userName", loginData.Name}});
}

void HelpshiftSupportAdapter::ShowConversation(const std::string& message, const SupportTags& tags) {
    auto configuration = sdk::HelpDeskMap::object();
    if (!message.empty())
        configuration["initialUserMessage"] = message;
    if (!tags.empty())
        configuration["customMetadata"]["tags"] = tags;

    m_Sdk.ShowConversation(configuration);
    emit OnShowConversationStarted();
    SetUnreadMessagesCount(0);
}

// Counts the push locally, without asking the server: 4 unread messages become 5.
void HelpshiftSupportAdapter::HandlePushNotification(const SupportPushData& pushData) {
    if (const auto origin = pushData.find("origin"); origin == pushData.end() || origin->second != "helpshift")
        return;
    m_Sdk.HandlePush(pushData);
    // A reported count may already stand at the limit.
    SetUnreadMessagesCount(std::min(m_UnreadMessagesCount, std::numeric_limits<int>::max() - 1) + 1);
}

void HelpshiftSupportAdapter::SetUnreadMessagesCount(int count) {
    // Stored before the signal, so that a slot which reads UnreadMessagesCount sees the new value.
    m_UnreadMessagesCount = count;
    emit OnReceiveUnreadMessagesCount(count);
}

} // namespace tavrin::pelk
