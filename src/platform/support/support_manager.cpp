/*
 * Passes requests on to the adapter once its Init has returned without an exception, and drops
 * them before that. A dropped login or push token is not kept for later, so the caller has to send
 * it again after Init. The adapter's signals are relayed as the manager's own.
 */
#include "platform/support/support_manager.h"

namespace tavrin::pelk {

SupportManager::SupportManager(ISupportAdapter& adapter) : m_Adapter(adapter) {
    connect(&adapter, &ISupportAdapter::OnReceiveUnreadMessagesCount, this,
            &ISupportManager::OnReceiveUnreadMessagesCount);
    connect(&adapter, &ISupportAdapter::OnShowConversationStarted, this, &ISupportManager::OnShowConversationStarted);
}

void SupportManager::Init() {
    if (m_Inited)
        return;
    try {
        m_Adapter.Init();
        // Reached only when the adapter did not throw; otherwise the flag stays false and a later
        // Init gets past the check above.
        m_Inited = true;
    } catch (const std::exception& error) {
        m_Logger.Warning(error, "Failed to init");
    }
}

void SupportManager::Login(const SupportLoginData& loginData) {
    if (m_Inited)
        m_Adapter.Login(loginData);
}

void SupportManager::ShowConversation(const std::string& message, const SupportTags& tags) {
    if (m_Inited)
        m_Adapter.ShowConversation(message, tags);
}

void SupportManager::RequestUnreadMessagesCount() {
    if (m_Inited)
        m_Adapter.RequestUnreadMessagesCount();
}

void SupportManager::ShowFAQs() {
    if (m_Inited)
        m_Adapter.ShowFaQs();
}

void SupportManager::SetDevicePushToken(const std::string& token) {
    if (m_Inited)
        m_Adapter.SetDevicePushToken(token);
}

void SupportManager::HandlePushNotification(const SupportPushData& pushData) {
    if (m_Inited)
        m_Adapter.HandlePushNotification(pushData);
}

} // namespace tavrin::pelk
