/*
 * Puts the help-desk SDK behind ISupportAdapter. Requests are forwarded to the SDK, while the
 * unread count comes back through m_Listener and is kept here, so reading it does not call the
 * SDK. Init has to precede the other requests, since it installs the SDK.
 */
#pragma once

#include "platform/support/helpshift/helpshift_listener.h"
#include "platform/support/helpshift/helpshift_settings.h"
#include "platform/support/i_support_adapter.h"
#include "sdk/help_desk/i_help_desk_sdk.h"

#include <functional>

namespace tavrin::pelk {

/// Drives the help-desk SDK and keeps the count of unread messages.
class HelpshiftSupportAdapter final : public ISupportAdapter {
public:
    /// Not called before `Init`, whose failure its own then is.
    using SettingsSource = std::function<const HelpshiftSettings&()>;

    explicit HelpshiftSupportAdapter(sdk::IHelpDeskSdk& helpDesk,
                                     SettingsSource settings = HelpshiftSettings::Instance);
    ~HelpshiftSupportAdapter() override;

    int UnreadMessagesCount() const override { return m_UnreadMessagesCount; }
    void Init() override;
    void Login(const SupportLoginData& loginData) override;
    void ShowConversation(const std::string& message, const SupportTags& tags) override;
    void ShowFaQs() override { m_Sdk.ShowFaqs(); }
    void RequestUnreadMessagesCount() override { m_Sdk.RequestUnreadMessageCount(/*fetchFromServer=*/true); }
    void SetDevicePushToken(const std::string& token) override { m_Sdk.RegisterPushToken(token); }
    void HandlePushNotification(const SupportPushData& pushData) override;

private:
    void SetUnreadMessagesCount(int count);

    // Not owned; it must outlive the adapter, whose destructor still calls it.
    sdk::IHelpDeskSdk& m_Sdk;
    SettingsSource m_Settings;
    HelpshiftListener m_Listener;
    // Set by the first Login and not reset afterwards.
    bool m_IsLoggedIn = false;
    // Raised by one for each help-desk push until the SDK reports a count, which replaces it.
    int m_UnreadMessagesCount = 0;
    Logger m_Logger = LogManager::ForChannel(HelpshiftConstants::LoggerChanelName);
};

} // namespace tavrin::pelk
