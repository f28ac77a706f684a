/*
 * Puts one flag, m_Inited, between the callers and the support adapter. While it is false the
 * count reads 0, whatever the adapter holds. Once true it stays true, and the count is read from
 * the adapter at each call, with no copy kept here.
 */
#pragma once

#include "platform/core/logging/log_manager.h"
#include "platform/support/i_support_adapter.h"
#include "platform/support/i_support_manager.h"

namespace tavrin::pelk {

class SupportManager final : public ISupportManager {
public:
    explicit SupportManager(ISupportAdapter& adapter);

    bool Inited() const { return m_Inited; }

    int UnreadMessagesCount() const override { return m_Inited ? m_Adapter.UnreadMessagesCount() : 0; }
    void Init() override;
    void Login(const SupportLoginData& loginData) override;
    void ShowConversation(const std::string& message, const SupportTags& tags) override;
    void RequestUnreadMessagesCount() override;
    void ShowFAQs() override;
    void SetDevicePushToken(const std::string& token) override;
    void HandlePushNotification(const SupportPushData& pushData) override;

private:
    // Not owned; it must outlive the manager.
    ISupportAdapter& m_Adapter;
    bool m_Inited = false;
    Logger m_Logger = LogManager::ForChannel(SupportConstants::LoggerChanelName);
};

} // namespace tavrin::pelk
